#pragma once
// The one UTF-8 encoder and decoder of the platform layer (the code pages, the
// framework's strings, the XML reader and writer), one code point at a time.
//  1. Encode writes any value up to 0x1FFFFF in the form its size asks for (a
//     surrogate in three bytes); the caller decides what a value no encoding
//     may carry becomes.
//  2. Decode reads one character and answers kIllFormed for each maximal
//     ill-formed subsequence (a stray or invalid byte, a truncated, overlong
//     or out-of-range sequence), as the Unicode Standard recommends for
//     replacing them; the caller decides what that becomes (U+FFFD, or a
//     failure). The three-byte forms of surrogates (ED A0 80 to ED BF BF) are
//     ill-formed unless the caller asks to carry them (the framework's strings
//     keep lone surrogates that way).
// Both are inline: they sit in the loops of the XML reader and writer.
#include <cstddef>

namespace utf8 {

inline constexpr std::size_t kMaxBytes = 4;
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr char32_t kIllFormed = 0xFFFFFFFF;

enum class Surrogates { kRefused, kCarried };

// Writes the bytes at `at` and answers the position after them.
inline char* Encode(char32_t cp, char* at) {
  const auto put = [&at](char32_t bits) { *at++ = static_cast<char>(static_cast<unsigned char>(bits)); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
  return at;
}

// Reads the character at `at` (before `end`), moves `at` past it and answers
// its code point; on an ill-formed subsequence moves past that and answers
// kIllFormed.
inline char32_t Decode(const char*& at, const char* end, Surrogates surrogates = Surrogates::kRefused) {
  const auto lead = static_cast<unsigned char>(*at++);
  if (lead < 0x80) return lead;
  int trailing = 0;
  char32_t value = 0;
  // The range of the second byte; every later one is 80 to BF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead < 0xC2) {
    return kIllFormed;  // a continuation byte, or the lead of an overlong form
  } else if (lead < 0xE0) {
    trailing = 1;
    value = lead & 0x1Fu;
  } else if (lead < 0xF0) {
    trailing = 2;
    value = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;  // shorter forms are overlong
    if (lead == 0xED && surrogates == Surrogates::kRefused) high = 0x9F;
  } else if (lead < 0xF5) {
    trailing = 3;
    value = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return kIllFormed;
  }
  for (int k = 0; k < trailing; ++k) {
    if (at == end) return kIllFormed;
    const auto byte = static_cast<unsigned char>(*at);
    if (byte < low || byte > high) return kIllFormed;
    value = (value << 6) | (byte & 0x3Fu);
    ++at;
    low = 0x80;
    high = 0xBF;
  }
  return value;
}

}  // namespace utf8
