/*
 * Gives typed access to one attribute of a node, or to the node's own text when the name is empty.
 * Assignments are turned into text and end in assign, which writes to the node. Typed reads go
 * through trimmed and then a parse that must use up the whole text, or the fallback is returned.
 * Values are not cached, so each read sees the node as it is now.
 */
#include "platform/zox/NQxXmlAttribute.h"

#include <algorithm>
#include <charconv>
#include <cwctype>
#include <system_error>

#include "platform/zox/NQxXmlNode.h"

namespace {

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

// ASCII text only; numbers have no other characters.
bool narrow(std::wstring_view text, std::string& out) {
  out.clear();
  for (wchar_t c : text) {
    if (c < 0x20 || c > 0x7E) return false;
    out += static_cast<char>(c);
  }
  return true;
}

template <typename T>
bool parseNumber(std::wstring_view text, T& value) {
  std::string digits;
  if (!narrow(text, digits) || digits.empty()) return false;
  T parsed{};
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  // Both tests are needed: "12px" parses without error but stops at the p, and a number too large
  // for T reports an error. On failure `value` is left alone.
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  value = parsed;
  return true;
}

// The characters of a number as wide text, in the caller's buffer (at least as
// long as the narrow one).
std::wstring_view widen(const char* first, const char* last, wchar_t* wide) {
  std::copy(first, last, wide);
  return std::wstring_view(wide, static_cast<std::size_t>(last - first));
}

}  // namespace

NQxXmlAttribute::NQxXmlAttribute(std::shared_ptr<NQxXmlNode> node, std::wstring_view name)
    : m_node(std::move(node)), m_nameLength(name.size()) {
  // A name of exactly 16 characters fills the array with no terminating null; key() goes by
  // m_nameLength.
  if (name.size() <= kShortName)
    std::copy(name.begin(), name.end(), m_shortName);
  else
    m_longName.assign(name);
}

const std::wstring& NQxXmlAttribute::name() const {
  if (m_nameLength > kShortName) return m_longName;
  // A short name is rebuilt on each call, so this const method writes to the object.
  m_nameText.assign(key());
  return m_nameText;
}

NQxXmlAttribute& NQxXmlAttribute::operator=(const NQxXmlAttribute& other) {
  // Copies the text, not the binding: this attribute keeps its own node and name.
  return assign(other.as_str());
}

NQxXmlAttribute& NQxXmlAttribute::operator=(double value) {
  char buffer[64];
  // The shortest form may use an exponent, so 1e300 becomes "1e+300"; no double needs more than 24
  // characters.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  wchar_t wide[sizeof buffer];
  return assign(widen(buffer, result.ptr, wide));
}

NQxXmlAttribute& NQxXmlAttribute::assignInteger(long long value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  wchar_t wide[sizeof buffer];
  return assign(widen(buffer, result.ptr, wide));
}

NQxXmlAttribute& NQxXmlAttribute::assignUnsigned(unsigned long long value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  wchar_t wide[sizeof buffer];
  return assign(widen(buffer, result.ptr, wide));
}

NQxXmlAttribute& NQxXmlAttribute::assign(std::wstring_view text) {
  if (m_nameLength == 0)
    m_node->setOwnText(text);
  else
    m_node->attributes.set(key(), text);
  return *this;
}

bool NQxXmlAttribute::exists() const {
  return m_nameLength == 0 || m_node->attributes.find(key()).has_value();
}

std::wstring NQxXmlAttribute::as_str(std::wstring_view fallback) const {
  // The element's own text ignores the fallback, even when it is empty.
  if (m_nameLength == 0) return m_node->ownText();
  return std::wstring(m_node->attributes.find(key()).value_or(fallback));
}

bool NQxXmlAttribute::trimmed(std::wstring& text) const {
  if (!exists()) return false;
  text = as_str();
  // base() gives the position just past the last character that is not blank; for text of blanks
  // only that is the beginning, and everything is erased.
  const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
  text.erase(last, text.end());
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isBlank));
  return true;
}

bool NQxXmlAttribute::as_bool(bool fallback) const {
  std::wstring text;
  if (!trimmed(text)) return fallback;
  std::wstring lower = text;
  for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
  if (lower == L"true") return true;
  if (lower == L"false") return false;
  // "-2" parses and is true, while "0.5" stops at the point and gives the fallback.
  long long number = 0;
  return parseNumber(text, number) ? number != 0 : fallback;
}

int NQxXmlAttribute::as_int(int fallback) const {
  std::wstring text;
  int number = 0;
  return trimmed(text) && parseNumber(text, number) ? number : fallback;
}

std::int64_t NQxXmlAttribute::as_int64(std::int64_t fallback) const {
  std::wstring text;
  std::int64_t number = 0;
  return trimmed(text) && parseNumber(text, number) ? number : fallback;
}

double NQxXmlAttribute::as_double(double fallback) const {
  std::wstring text;
  double number = 0.0;
  // The parse also takes exponents, "inf" and "nan", so whatever operator=(double) wrote can be
  // read back.
  return trimmed(text) && parseNumber(text, number) ? number : fallback;
}
