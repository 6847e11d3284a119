#pragma once
// Quoting of texts in the saved text form (pyx::save): a text is written
// between double quotes; a quote, a backslash and every byte below 0x20 or at
// 0x7F are written as \xHH, so one saved line never holds a line break.
#include <cstdio>
#include <string>
#include <string_view>

namespace pyx::detail {

inline std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7F || ch == '"' || ch == '\\') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

}  // namespace pyx::detail
