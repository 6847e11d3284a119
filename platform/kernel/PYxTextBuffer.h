#pragma once
// Fixed-size text buffers of the kernel's attribute records: reading one stops
// at its NUL or its end; writing one cuts the text so that it and its NUL fit.
#include <cstring>
#include <string>
#include <string_view>

namespace pyx::detail {

template <std::size_t N>
std::string ReadBuffer(const char (&buffer)[N]) {
  return std::string(buffer, strnlen(buffer, N));
}

template <std::size_t N>
void WriteBuffer(char (&buffer)[N], std::string_view text) {
  std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

}  // namespace pyx::detail
