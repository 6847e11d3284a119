/*
 * Each conversion pairs a decoder, which passes code points to a sink, with a step that writes
 * each one in the target encoding; wide output takes it as a single wchar_t. Replacement of what
 * cannot be carried happens while decoding, so the writing steps do not check again. The reserved
 * sizes are only a starting point, as one input unit can need several output units.
 */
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
    // A negative wchar_t becomes a large unsigned number here, so the one comparison below catches
    // it too.
    const auto value = static_cast<std::uint32_t>(ch);
    sink(value > kMaxCodePoint ? kReplacementCharacter : static_cast<char32_t>(value));
  }
}

template <class Sink>
void DecodeUTF16(std::u16string_view text, Sink sink) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    // A high surrogate at the very end has no partner to test and goes out as itself.
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      const char32_t low = text[++i];
      // Each half gives ten bits: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      sink(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    } else {
      sink(unit);
    }
  }
}

// Carries the three-byte forms of surrogates (ED A0 80 to ED BF BF) besides
// well-formed UTF-8; everything else that is ill-formed yields one U+FFFD per
// maximal ill-formed subsequence.
template <class Sink>
void DecodeUTF8(std::string_view text, Sink sink) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end) {
    // The loop relies on Decode moving `at` forward, past ill-formed bytes as well; otherwise it
    // would not end.
    const char32_t cp = utf8::Decode(at, end, utf8::Surrogates::kCarried);
    sink(cp == utf8::kIllFormed ? kReplacementCharacter : cp);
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
    // The offset fits in 20 bits, ten for each surrogate: 0x10FFFF leaves 0xFFFFF, which splits
    // into 0x3FF and 0x3FF and gives DBFF DFFF.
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
