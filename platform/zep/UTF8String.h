#pragma once
// The framework's 8-bit text: UTF-8 bytes, the form of every framework object
// id. It compares and orders by its bytes (as unsigned values), which for UTF-8
// is the order of code points.
//
// The bytes are kept as given; only the conversion to wide or UTF-16 text
// decodes them, by the rules in UnicodeCodec.h (ill-formed sequences read as
// U+FFFD there, the string itself is not changed).
//
// A constant id that other code may read during its own static initialisation
// is built at compile time over its literal, so it is ready before any
// initialiser runs:
//   constinit const ZEP::UTF8String kId{ZEP::UTF8String::kConstant, "ABC"};
// Such a string refers to its literal until it is first changed.
#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ZEP {

class UTF16String;

class UTF8String {
 public:
  struct ConstantTag {};
  static constexpr ConstantTag kConstant{};

  constexpr UTF8String() noexcept = default;
  // Only usable in a constant expression, so the literal outlives the string.
  template <std::size_t N>
  consteval UTF8String(ConstantTag, const char (&literal)[N]) : m_constant(literal, N - 1) {}

  // A null pointer reads as empty text.
  UTF8String(const char* bytes);
  UTF8String(const char* bytes, std::size_t size);
  UTF8String(std::string bytes);
  UTF8String(std::string_view bytes);
  explicit UTF8String(const wchar_t* wide);
  explicit UTF8String(const std::wstring& wide);
  explicit UTF8String(std::wstring_view wide);
  explicit UTF8String(const UTF16String& text);

  const char* c_str() const;
  std::string_view view() const { return m_owned ? std::string_view(*m_owned) : m_constant; }
  std::string str() const { return std::string(view()); }
  std::size_t size() const { return view().size(); }
  std::size_t length() const { return size(); }
  bool empty() const { return view().empty(); }

  std::wstring ToWString() const;

  void clear();
  UTF8String& operator+=(const UTF8String& other);
  friend UTF8String operator+(UTF8String left, const UTF8String& right) { return left += right; }

  friend bool operator==(const UTF8String& a, const UTF8String& b) { return a.view() == b.view(); }
  friend std::strong_ordering operator<=>(const UTF8String& a, const UTF8String& b) {
    return a.view() <=> b.view();
  }

 private:
  std::string& Owned();

  std::string_view m_constant{};
  std::optional<std::string> m_owned{};
};

}  // namespace ZEP
