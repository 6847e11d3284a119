#pragma once
// What every fuzz target shares: the input bytes read as wide text, and the
// check that stops the run when a property does not hold.
//
// Wide text: well-formed UTF-8 sequences give their code point (surrogates and
// code points up to 0x10FFFF included, so the readers see them too); any other
// byte gives the code point of the same value. Every byte string maps to some
// text, and every text of code points below 0x110000 is reachable.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#define FUZZ_CHECK(condition)                                                   \
  do {                                                                          \
    if (!(condition)) {                                                         \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      __builtin_trap();                                                         \
    }                                                                           \
  } while (false)

inline std::wstring FuzzWideText(const std::uint8_t* data, std::size_t size) {
  std::wstring text;
  text.reserve(size);
  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t lead = data[i];
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length != 0 && i + length <= size;
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (data[i + k] & 0xC0) == 0x80;
      code = code << 6 | (data[i + k] & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && length > 1) valid = code >= kLeast[length] && code <= 0x10FFFF;
    if (!valid) {
      length = 1;
      code = lead;
    }
    text += static_cast<wchar_t>(code);
    i += length;
  }
  return text;
}
