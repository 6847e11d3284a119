#pragma once
// The asset platform's 8-bit text: UTF-8 bytes kept as given, compared and
// ordered by those bytes (as unsigned values, the code-point order for UTF-8).
// A null pointer reads as empty text.
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace talvoran::platform::core::string {

class UTF8String {
 public:
  UTF8String() = default;
  UTF8String(const char* text) : m_bytes(text ? text : "") {}
  UTF8String(const char* bytes, std::size_t size) : m_bytes(bytes ? std::string(bytes, size) : std::string()) {}
  UTF8String(std::string bytes) : m_bytes(std::move(bytes)) {}
  UTF8String(std::string_view bytes) : m_bytes(bytes) {}

  const char* c_str() const { return m_bytes.c_str(); }
  const std::string& str() const { return m_bytes; }
  std::string_view view() const { return m_bytes; }
  std::size_t length() const { return m_bytes.size(); }
  std::size_t size() const { return m_bytes.size(); }
  bool empty() const { return m_bytes.empty(); }

  UTF8String& operator+=(const UTF8String& other) {
    m_bytes += other.m_bytes;
    return *this;
  }
  friend UTF8String operator+(UTF8String left, const UTF8String& right) { return left += right; }

  friend bool operator==(const UTF8String& a, const UTF8String& b) { return a.m_bytes == b.m_bytes; }
  friend std::strong_ordering operator<=>(const UTF8String& a, const UTF8String& b) {
    // std::string compares char_traits<char>, which orders bytes as unsigned.
    const int order = a.m_bytes.compare(b.m_bytes);
    return order < 0 ? std::strong_ordering::less
                     : order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
  }

 private:
  std::string m_bytes;
};

}  // namespace talvoran::platform::core::string
