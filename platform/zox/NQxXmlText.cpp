#include "platform/zox/NQxXmlText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/win/Utf8Encoding.h"

namespace {

bool inRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

char32_t codePoint(wchar_t c) { return static_cast<char32_t>(c); }

// The ASCII characters a name may start with (1) or hold further on (2).
constexpr unsigned char kAsciiName[128] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // controls
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0,  //  !"#$%&'()*+,-./
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 0, 0, 0, 0, 0,  // 0-9 : ;<=>?
    0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // @ A-O
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 3,  // P-Z [\]^ _
    0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // ` a-o
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0,  // p-z {|}~ DEL
};

bool isNameStart(char32_t c) {
  if (c < 0x80) return (kAsciiName[c] & 1) != 0;
  return inRange(c, 0xC0, 0xD6) || inRange(c, 0xD8, 0xF6) || inRange(c, 0xF8, 0x2FF) ||
         inRange(c, 0x370, 0x37D) || inRange(c, 0x37F, 0x1FFF) || inRange(c, 0x200C, 0x200D) ||
         inRange(c, 0x2070, 0x218F) || inRange(c, 0x2C00, 0x2FEF) || inRange(c, 0x3001, 0xD7FF) ||
         inRange(c, 0xF900, 0xFDCF) || inRange(c, 0xFDF0, 0xFFFD) || inRange(c, 0x10000, 0xEFFFF);
}

bool isNameChar(char32_t c) {
  if (c < 0x80) return (kAsciiName[c] & 2) != 0;
  return isNameStart(c) || c == 0xB7 || inRange(c, 0x300, 0x36F) || inRange(c, 0x203F, 0x2040);
}

// IsChar without branches, for the loop over a whole text that the compiler
// vectorises.
bool isCharBranchless(char32_t c) {
  return (c - 0x20u <= 0xD7FFu - 0x20u) | (c == 0x9) | (c == 0xA) | (c == 0xD) |
         (c - 0xE000u <= 0xFFFDu - 0xE000u) | (c - 0x10000u <= 0x10FFFFu - 0x10000u);
}

// The bytes of a character in UTF-8; one XML cannot carry is written as U+FFFD.
std::size_t utf8Length(char32_t c) {
  if (c - 0x20u < 0x60u) return 1;
  if (!NQxXmlText::IsChar(static_cast<wchar_t>(c))) return 3;
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

char* putUtf8(wchar_t wide, char* at) {
  return utf8::Encode(NQxXmlText::IsChar(wide) ? codePoint(wide) : char32_t{0xFFFD}, at);
}

}  // namespace

bool NQxXmlText::IsName(std::wstring_view name) {
  if (name.empty() || !isNameStart(codePoint(name.front()))) return false;
  for (wchar_t c : name.substr(1))
    if (!isNameChar(codePoint(c))) return false;
  return true;
}

std::size_t NQxXmlText::FindNonChar(std::wstring_view text) {
  // Text is nearly always clean: one pass over all of it (which the compiler
  // vectorises), and a search only when something was found.
  unsigned found = 0;
  for (wchar_t c : text) found |= !isCharBranchless(codePoint(c));
  if (found == 0) return std::wstring_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!IsChar(text[i])) return i;
  return std::wstring_view::npos;
}

std::string NQxXmlText::ToUtf8(std::wstring_view text) {
  // Sized exactly first, then written in place; printable ASCII goes straight.
  std::size_t bytes = 0;
  for (wchar_t wide : text) bytes += utf8Length(codePoint(wide));
  std::string out(bytes, '\0');
  char* at = out.data();
  for (wchar_t wide : text) {
    if (codePoint(wide) - 0x20u < 0x60u)
      *at++ = static_cast<char>(wide);
    else
      at = putUtf8(wide, at);
  }
  return out;
}

std::size_t NQxXmlText::ToUtf8UnlessNonChar(std::wstring_view text, std::string& out) {
  // Blocks of printable ASCII, tab, LF and CR (nearly all markup) are checked
  // and narrowed in loops the compiler vectorises, into a result sized for
  // them up front; other blocks go character by character.
  constexpr std::size_t kBlock = 64;
  out.resize(text.size());
  std::size_t written = 0;
  const auto room = [&out, &written](std::size_t more) {
    if (out.size() - written < more) out.resize(std::max(out.size() * 2, written + more));
    return out.data() + written;
  };
  for (std::size_t start = 0; start < text.size(); start += kBlock) {
    const std::wstring_view block = text.substr(start, kBlock);
    unsigned other = 0;
    for (wchar_t wide : block) {
      const char32_t c = codePoint(wide);
      other |= static_cast<unsigned>(!((c - 0x20u < 0x5Fu) | (c == 0x9) | (c == 0xA) | (c == 0xD)));
    }
    if (other == 0) {
      char* bytes = room(block.size());
      for (std::size_t i = 0; i < block.size(); ++i) bytes[i] = static_cast<char>(block[i]);
      written += block.size();
      continue;
    }
    for (std::size_t i = 0; i < block.size(); ++i) {
      if (!IsChar(block[i])) return start + i;
      char* bytes = room(4);
      written += static_cast<std::size_t>(utf8::Encode(codePoint(block[i]), bytes) - bytes);
    }
  }
  out.resize(written);
  return std::wstring_view::npos;
}

std::wstring NQxXmlText::FromUtf8(std::string_view text) {
  std::wstring out;
  AppendUtf8(text, out);
  return out;
}

void NQxXmlText::AppendUtf8(std::string_view text, std::wstring& out) {
  // A byte gives one character at most: room for the worst case, then cut to
  // what was written. ASCII goes straight.
  const std::size_t start = out.size();
  out.resize(start + text.size());
  wchar_t* at = out.data() + start;
  const char* next = text.data();
  const char* const end = next + text.size();
  while (next != end) {
    // Eight ASCII bytes at a time while they last.
    while (end - next >= 8) {
      std::uint64_t eight;
      std::memcpy(&eight, next, 8);
      if ((eight & 0x8080808080808080ull) != 0) break;
      for (int k = 0; k < 8; ++k) at[k] = static_cast<wchar_t>(static_cast<unsigned char>(next[k]));
      at += 8;
      next += 8;
    }
    if (next == end) break;
    const auto byte = static_cast<unsigned char>(*next);
    if (byte < 0x80) {
      *at++ = static_cast<wchar_t>(byte);
      ++next;
      continue;
    }
    const char32_t c = utf8::Decode(next, end);
    *at++ = static_cast<wchar_t>(c == utf8::kIllFormed ? utf8::kReplacementCharacter : c);
  }
  out.resize(static_cast<std::size_t>(at - out.data()));
}
