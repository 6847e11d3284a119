/*
 * Keeps text in one of two places: an owned string, which wins when present, or a view over a
 * literal. The constructors here fill the owned string, while changes go through Owned(), which
 * first copies the literal, so a constant is never written to.
 */
#include "platform/zep/UTF8String.h"

#include "platform/zep/UTF16String.h"
#include "platform/zep/UnicodeCodec.h"

namespace ZEP {

UTF8String::UTF8String(const char* bytes) : m_owned(std::in_place, bytes ? bytes : "") {}

UTF8String::UTF8String(const char* bytes, std::size_t size)
    : m_owned(std::in_place, bytes ? std::string(bytes, size) : std::string()) {}

UTF8String::UTF8String(std::string bytes) : m_owned(std::move(bytes)) {}

UTF8String::UTF8String(std::string_view bytes) : m_owned(std::in_place, bytes) {}

UTF8String::UTF8String(const wchar_t* wide)
    : m_owned(detail::WideToUTF8(wide ? std::wstring_view(wide) : std::wstring_view())) {}

UTF8String::UTF8String(const std::wstring& wide) : m_owned(detail::WideToUTF8(wide)) {}

UTF8String::UTF8String(std::wstring_view wide) : m_owned(detail::WideToUTF8(wide)) {}

UTF8String::UTF8String(const UTF16String& text) : m_owned(detail::UTF16ToUTF8(text.view())) {}

const char* UTF8String::c_str() const {
  // A default-constructed string has neither owned text nor a literal; its view has null data, so
  // "" stands in.
  if (m_owned) return m_owned->c_str();
  // A constant's view ends at the literal's terminating NUL.
  return m_constant.data() ? m_constant.data() : "";
}

std::wstring UTF8String::ToWString() const { return detail::UTF8ToWide(view()); }

void UTF8String::clear() { Owned().clear(); }

UTF8String& UTF8String::operator+=(const UTF8String& other) {
  const std::string_view tail = other.view();  // `other` may be this string
  if (&other == this) {
    const std::string copy(tail);
    Owned() += copy;
  } else {
    Owned() += tail;
  }
  return *this;
}

std::string& UTF8String::Owned() {
  if (!m_owned) {
    // The copy comes before the reset because the view is the only source of the text.
    m_owned.emplace(m_constant);
    m_constant = {};
  }
  return *m_owned;
}

}  // namespace ZEP
