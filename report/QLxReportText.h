#pragma once
// Text on its way into the report's tree. The tree's writer refuses a character
// that XML 1.0 cannot carry (U+0000 to U+001F other than tab, LF and CR,
// surrogates, U+FFFE, U+FFFF, anything above U+10FFFF), and texts from outside
// the library (the translated file's entity ids and message texts, paths, the
// author, the sending system, migration warnings) may hold one; the report
// would then be lost whole. Every text the report puts into its tree goes
// through ForXml first, so such a character shows as U+FFFD instead.
#include <string>
#include <string_view>

namespace QLxReportText {

// text with each character XML 1.0 cannot carry replaced by U+FFFD.
std::wstring ForXml(std::wstring_view text);
// The same in place, for a text the caller owns; gives the text.
std::wstring& MakeXmlSafe(std::wstring& text);

}  // namespace QLxReportText
