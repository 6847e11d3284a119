#pragma once
// The characters that XML 1.0 cannot carry, one of each class, for tests that
// put them into report texts; the report shows each as U+FFFD.
#include <string>
#include <vector>

struct XmlUnsafeCharacter {
  const char* what;
  wchar_t c;
  // Whether 8-bit text in the thread's code page (strict UTF-8) can hold it:
  // UTF-8 has no form for a surrogate.
  bool inUtf8;
};

inline const std::vector<XmlUnsafeCharacter>& XmlUnsafeCharacters() {
  static const std::vector<XmlUnsafeCharacter> all = {
      {"U+0000", L'\0', false},  // ends 8-bit text
      {"U+0001", L'\x01', true},
      {"U+0008", L'\x08', true},
      {"U+000B", L'\x0B', true},
      {"U+001F", L'\x1F', true},
      {"lone U+D800", static_cast<wchar_t>(0xD800), false},
      {"lone U+DFFF", static_cast<wchar_t>(0xDFFF), false},
      {"U+FFFE", static_cast<wchar_t>(0xFFFE), true},
      {"U+FFFF", static_cast<wchar_t>(0xFFFF), true},
  };
  return all;
}

// The UTF-8 bytes of one character (U+0000 to U+FFFF, surrogates excluded).
inline std::string Utf8Of(wchar_t wide) {
  const auto c = static_cast<unsigned>(wide);
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}

// How the page shows a text that held one: U+FFFD in UTF-8.
inline const char* kReplacementUtf8 = "\xEF\xBF\xBD";
