/*
 * Runs one table of wide strings through ToUtf8UnlessNonChar and FindNonChar, which must agree on
 * the index of the first refused character, or on npos when there is none. Where nothing is
 * refused, the converted bytes must also equal what ToUtf8 gives.
 */
#include "platform/zox/NQxXmlText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The checking conversion gives what ToUtf8 gives for text XML can carry, and
// otherwise the first character it cannot, wherever that falls in the text.
TEST(NQxXmlTextConversion, ChecksAndConvertsInOnePass) {
  // Long enough to put a refused character on either side of index 64 and past 128: 70 letters and
  // one accented letter, for example, put U+FFFE at index 71.
  const std::wstring ascii(150, L'a');
  struct Case {
    const char* name;
    std::wstring text;
    std::size_t refused;
  } cases[] = {
      {"empty", L"", std::wstring::npos},
      {"markup", L"<a b=\"1\">\t x\r\n</a>", std::wstring::npos},
      {"every width", ascii + L"\u00E9\u6771\U0001F600\u007F" + ascii, std::wstring::npos},
      {"the edges of what XML carries", L"\uD7FF\uE000\uFFFD\U00010000\U0010FFFF", std::wstring::npos},
      {"a control first", L"\u0001" + ascii, 0},
      {"a control at the end of a block", ascii.substr(0, 63) + L"\u0008" + ascii, 63},
      {"a control at the start of a block", ascii.substr(0, 64) + L"\u001F" + ascii, 64},
      {"U+FFFE after other characters", ascii.substr(0, 70) + L"\u00E9\uFFFE", 71},
      {"a surrogate", ascii.substr(0, 130) + std::wstring(1, static_cast<wchar_t>(0xD800)), 130},
      {"past Unicode", std::wstring(1, static_cast<wchar_t>(0x110000)), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old content shows that a successful conversion replaces the string and does not append
    // to it, even for empty input.
    std::string out = "stale";
    EXPECT_EQ(NQxXmlText::ToUtf8UnlessNonChar(c.text, out), c.refused);
    EXPECT_EQ(NQxXmlText::FindNonChar(c.text), c.refused);
    if (c.refused == std::wstring::npos) {
      EXPECT_EQ(out, NQxXmlText::ToUtf8(c.text));
    }
  }
}

}  // namespace
