// The platform layer decodes UTF-8 one way: the code pages, the framework's
// strings and the XML text give the same wide text for the same bytes (only
// the framework's strings carry an encoded surrogate, by their own rule).
#include "platform/win/Utf8Encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win/CodePage.h"
#include "platform/zep/UTF8String.h"
#include "platform/zox/NQxXmlText.h"

namespace {

std::wstring viaCodePage(const std::string& bytes) {
  std::wstring out(bytes.size(), L'#');
  const int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(),
                                    static_cast<int>(out.size()));
  out.resize(static_cast<std::size_t>(n > 0 ? n : 0));
  return out;
}

TEST(Utf8Decoding, EveryRouteGivesTheSameText) {
  struct Case {
    const char* what;
    std::string bytes;
    std::wstring wide;
    std::wstring framework;  // when the framework's strings differ
  } cases[] = {
      {"well-formed", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", L"a\u00E9\u20AC\U0001F600", L""},
      {"highest code point", "\xF4\x8F\xBF\xBF", std::wstring(1, wchar_t(0x10FFFF)), L""},
      {"stray continuation", "a\x80" "b", L"a\uFFFDb", L""},
      {"invalid bytes", "\xC0\xC1\xF5\xFF", L"\uFFFD\uFFFD\uFFFD\uFFFD", L""},
      {"truncated at the end", "a\xF0\x9F\x98", L"a\uFFFD", L""},
      {"truncated, then ASCII", "\xE2\x82" "A", L"\uFFFDA", L""},
      {"overlong three-byte form", "\xE0\x80\xAF", L"\uFFFD\uFFFD\uFFFD", L""},
      {"overlong four-byte form", "\xF0\x8F\xBF\xBF", L"\uFFFD\uFFFD\uFFFD\uFFFD", L""},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD", L""},
      {"encoded surrogate", "\xED\xA0\x80x", L"\uFFFD\uFFFD\uFFFDx", std::wstring{wchar_t(0xD800), L'x'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(viaCodePage(c.bytes), c.wide);
    EXPECT_EQ(NQxXmlText::FromUtf8(c.bytes), c.wide);
    EXPECT_EQ(ZEP::UTF8String(c.bytes).ToWString(), c.framework.empty() ? c.wide : c.framework);
  }
}

}  // namespace
