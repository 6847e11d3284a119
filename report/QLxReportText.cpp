/*
 * Overwrites each character that XML 1.0 cannot carry, one for one, so a text never changes its
 * length; ForXml does it on a copy by way of MakeXmlSafe.
 */
#include "report/QLxReportText.h"

#include <algorithm>

namespace QLxReportText {

namespace {

bool isXmlChar(wchar_t wide) {
  // The cast makes a negative wchar_t a very large number, which fails every range below.
  const auto c = static_cast<char32_t>(wide);
  return (c >= 0x20 && c <= 0xD7FF) || c == 0x9 || c == 0xA || c == 0xD || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

std::wstring ForXml(std::wstring_view text) {
  std::wstring out(text);
  return MakeXmlSafe(out);
}

std::wstring& MakeXmlSafe(std::wstring& text) {
  std::replace_if(text.begin(), text.end(), [](wchar_t c) { return !isXmlChar(c); }, L'\uFFFD');
  return text;
}

}  // namespace QLxReportText
