#pragma once
// The framework's wide text: UTF-16 code units (char16_t), as on the platform
// the framework was made for. It compares and orders by its code units, so a
// character beyond the Basic Multilingual Plane (a surrogate pair, 0xD800 and
// up) sorts before U+E000..U+FFFF here, unlike in wchar_t (UTF-32) order.
//
// Wide text converts in and out without loss; the rules for unpaired
// surrogates and for what UTF-16 cannot carry are in UnicodeCodec.h. The units
// held are never altered.
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace ZEP {

class UTF8String;

class UTF16String {
 public:
  UTF16String() = default;
  // A null pointer reads as empty text.
  UTF16String(const char16_t* units);
  UTF16String(std::u16string units) : m_units(std::move(units)) {}
  UTF16String(std::u16string_view units) : m_units(units) {}
  UTF16String(const wchar_t* wide);
  UTF16String(const std::wstring& wide);
  UTF16String(std::wstring_view wide);
  explicit UTF16String(const UTF8String& text);

  const char16_t* c_str() const { return m_units.c_str(); }
  std::u16string_view view() const { return m_units; }
  const std::u16string& str() const { return m_units; }
  std::size_t size() const { return m_units.size(); }
  std::size_t length() const { return m_units.size(); }
  bool empty() const { return m_units.empty(); }

  std::wstring ToWString() const;

  void clear() { m_units.clear(); }
  UTF16String& operator+=(const UTF16String& other) {
    m_units += other.m_units;
    return *this;
  }
  friend UTF16String operator+(UTF16String left, const UTF16String& right) { return left += right; }

  friend bool operator==(const UTF16String& a, const UTF16String& b) { return a.m_units == b.m_units; }
  friend std::strong_ordering operator<=>(const UTF16String& a, const UTF16String& b) {
    return a.view() <=> b.view();
  }

 private:
  std::u16string m_units;
};

}  // namespace ZEP
