#include "platform/zep/UnicodeCodec.h"

#include <cstdint>

#include "platform/win/Utf8Encoding.h"

namespace ZEP::detail {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Calls sink(code point) for each code point of the input, in order.
template <class Sink>
void DecodeWide(std::wstring_view text, Sink sink) {
  for (wchar_t ch : text) {
    const auto value = static_cast<std::uint32_t>(ch);
    sink(value > kMaxCodePoint ? kReplacementCharacter : static_cast<char32_t>(value));
  }
}

template <class Sink>
void DecodeUTF16(std::u16string_view text, Sink sink) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      const char32_t low = text[++i];
      sink(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    } else {
      sink(unit);
    }
  }
}

// Accepts the three-byte forms of surrogates (ED A0 80 to ED BF BF) besides
// well-formed UTF-8; everything else that is ill-formed yields one U+FFFD per
// maximal ill-formed subsequence.
template <class Sink>
void DecodeUTF8(std::string_view text, Sink sink) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      sink(lead);
      ++i;
      continue;
    }
    int trailing = 0;
    char32_t value = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      trailing = 1;
      value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trailing = 2;
      value = lead & 0x0Fu;
      if (lead == 0xE0) secondLow = 0xA0;  // shorter forms are overlong
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trailing = 3;
      value = lead & 0x07u;
      if (lead == 0xF0) secondLow = 0x90;   // overlong
      if (lead == 0xF4) secondHigh = 0x8F;  // beyond U+10FFFF
    } else {
      sink(kReplacementCharacter);
      ++i;
      continue;
    }
    std::size_t next = i + 1;
    bool complete = true;
    for (int k = 0; k < trailing; ++k, ++next) {
      if (next >= text.size()) {
        complete = false;
        break;
      }
      const auto byte = static_cast<unsigned char>(text[next]);
      const unsigned char low = k == 0 ? secondLow : 0x80;
      const unsigned char high = k == 0 ? secondHigh : 0xBF;
      if (byte < low || byte > high) {
        complete = false;
        break;
      }
      value = (value << 6) | (byte & 0x3Fu);
    }
    sink(complete ? value : kReplacementCharacter);
    i = next;
  }
}

void AppendUTF8(std::string& out, char32_t cp) {
  char bytes[utf8::kMaxBytes];
  out.append(bytes, utf8::Encode(cp, bytes));
}

void AppendUTF16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    const char32_t offset = cp - 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
  }
}

}  // namespace

std::string WideToUTF8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  DecodeWide(text, [&out](char32_t cp) { AppendUTF8(out, cp); });
  return out;
}

std::wstring UTF8ToWide(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  DecodeUTF8(text, [&out](char32_t cp) { out.push_back(static_cast<wchar_t>(cp)); });
  return out;
}

std::u16string WideToUTF16(std::wstring_view text) {
  std::u16string out;
  out.reserve(text.size());
  DecodeWide(text, [&out](char32_t cp) { AppendUTF16(out, cp); });
  return out;
}

std::wstring UTF16ToWide(std::u16string_view text) {
  std::wstring out;
  out.reserve(text.size());
  DecodeUTF16(text, [&out](char32_t cp) { out.push_back(static_cast<wchar_t>(cp)); });
  return out;
}

std::u16string UTF8ToUTF16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  DecodeUTF8(text, [&out](char32_t cp) { AppendUTF16(out, cp); });
  return out;
}

std::string UTF16ToUTF8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  DecodeUTF16(text, [&out](char32_t cp) { AppendUTF8(out, cp); });
  return out;
}

}  // namespace ZEP::detail
