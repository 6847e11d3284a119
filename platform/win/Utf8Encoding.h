#pragma once
// The UTF-8 form of one code point, shared by the stand-ins that write UTF-8
// themselves (the framework's strings, the XML writer). The caller decides
// what a value no encoding may carry becomes; here any value up to 0x1FFFFF is
// written in the form its size asks for (a surrogate in three bytes).
#include <cstddef>

namespace utf8 {

inline constexpr std::size_t kMaxBytes = 4;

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

}  // namespace utf8
