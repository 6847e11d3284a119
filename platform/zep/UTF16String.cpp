/*
 * Builds UTF-16 text from the other encodings and turns it back into wide text, leaving the
 * decoding to the codec functions; a null pointer becomes empty text here, before its length would
 * be measured.
 */
#include "platform/zep/UTF16String.h"

#include "platform/zep/UTF8String.h"
#include "platform/zep/UnicodeCodec.h"

namespace ZEP {

UTF16String::UTF16String(const char16_t* units) : m_units(units ? units : u"") {}

UTF16String::UTF16String(const wchar_t* wide)
    : m_units(detail::WideToUTF16(wide ? std::wstring_view(wide) : std::wstring_view())) {}

UTF16String::UTF16String(const std::wstring& wide) : m_units(detail::WideToUTF16(wide)) {}

UTF16String::UTF16String(std::wstring_view wide) : m_units(detail::WideToUTF16(wide)) {}

UTF16String::UTF16String(const UTF8String& text) : m_units(detail::UTF8ToUTF16(text.view())) {}

std::wstring UTF16String::ToWString() const { return detail::UTF16ToWide(m_units); }

}  // namespace ZEP
