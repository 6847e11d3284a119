#pragma once
// One attribute of an NQxXmlElement, by name: what element[name] and
// element.value() give. It refers to the element's node (and keeps it alive);
// it is created on first assignment and read as text or a number.
//
// The attribute with the empty name is the element's value: its own text (the
// text directly inside it, child elements aside). Assigning to it sets that text
// as NQxXmlElement::text does; reading it reads that text, which is always there
// (empty when the element has none). So a value survives xml()/save and load
// exactly, whatever it holds, the empty text included.
//
//  1. element[L"Severity"] = L"Error"; element[L"ErrorCode"] = 42; adds the
//     attribute at the end, or replaces the value of one of that name in place.
//  2. element[L""] = 0.001; sets the element's text (numbers below).
//  3. element.value().as_double(), element[L"ErrorCode"].as_int() read back;
//     an attribute that is not there, or text that is not such a number in
//     full, reads as the default given.
//
// Numbers are written in plain decimal; doubles in the shortest form that reads
// back to the same double (0.001 stays "0.001"; "inf", "-inf" and "nan" for the
// values that have no digits); bools as "1" and "0". Reading ignores XML blanks
// around the text; as_bool is true for "true" (any case) and for an integer
// other than 0, false for "false" (any case) and 0. The attribute of a const
// element is const: it cannot be assigned.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct NQxXmlNode;

class NQxXmlAttribute {
  // Integers of every width are numbers; bool and the character types are not.
  template <typename T>
  static constexpr bool kInteger =
      std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
      !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
      !std::same_as<T, char32_t>;

 public:
  NQxXmlAttribute(const NQxXmlAttribute&) = default;
  ~NQxXmlAttribute() = default;

  // Assigns the other attribute's text (empty when it is not there).
  NQxXmlAttribute& operator=(const NQxXmlAttribute& other);
  NQxXmlAttribute& operator=(const std::wstring& text) { return assign(text); }
  NQxXmlAttribute& operator=(std::wstring_view text) { return assign(text); }
  NQxXmlAttribute& operator=(const wchar_t* text) { return assign(text ? text : L""); }
  NQxXmlAttribute& operator=(bool value) { return assign(value ? L"1" : L"0"); }
  NQxXmlAttribute& operator=(double value);
  // clang-format off
  template <typename T> requires kInteger<T>
  NQxXmlAttribute& operator=(T value) {
    if constexpr (std::signed_integral<T>)
      return assignInteger(static_cast<long long>(value));
    else
      return assignUnsigned(static_cast<unsigned long long>(value));
  }
  // clang-format on

  const std::wstring& name() const;
  // Whether the attribute is there; an element's value always is.
  bool exists() const;

  std::wstring as_str(std::wstring_view fallback = L"") const;
  bool as_bool(bool fallback = false) const;
  int as_int(int fallback = 0) const;
  std::int64_t as_int64(std::int64_t fallback = 0) const;
  double as_double(double fallback = 0.0) const;

 private:
  friend class NQxXmlElement;
  NQxXmlAttribute(std::shared_ptr<NQxXmlNode> node, std::wstring_view name);

  NQxXmlAttribute& assign(std::wstring_view text);
  NQxXmlAttribute& assignInteger(long long value);
  NQxXmlAttribute& assignUnsigned(unsigned long long value);
  // The text with XML blanks trimmed, when the attribute is there.
  bool trimmed(std::wstring& text) const;

  std::wstring_view key() const {
    return m_nameLength <= kShortName ? std::wstring_view(m_shortName, m_nameLength) : m_longName;
  }

  // Short names (nearly all) are kept here, so that element[L"Severity"] takes
  // no heap block; name() makes the string when asked.
  static constexpr std::size_t kShortName = 16;
  std::shared_ptr<NQxXmlNode> m_node;
  std::size_t m_nameLength = 0;
  wchar_t m_shortName[kShortName] = {};
  std::wstring m_longName;
  mutable std::wstring m_nameText;
};
