#include "platform/win/CodePage.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"

namespace {

// Converts with the thread code page; nullopt-like "<fail>" when it does not.
std::wstring toWide(const std::string& text) {
  int n = MultiByteToWideChar(CP_THREAD_ACP, MB_ERR_INVALID_CHARS, text.c_str(), -1, nullptr, 0);
  if (n == 0) return L"<fail>";
  std::wstring out(static_cast<std::size_t>(n), L'?');
  EXPECT_EQ(MultiByteToWideChar(CP_THREAD_ACP, MB_ERR_INVALID_CHARS, text.c_str(), -1, out.data(), n), n);
  out.pop_back();  // the NUL counted by -1
  return out;
}

std::string toNarrow(const std::wstring& text) {
  int n = WideCharToMultiByte(CP_THREAD_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (n == 0) return "<fail>";
  std::string out(static_cast<std::size_t>(n), '?');
  WideCharToMultiByte(CP_THREAD_ACP, 0, text.c_str(), -1, out.data(), n, nullptr, nullptr);
  out.pop_back();
  return out;
}

class CodePage : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

TEST_F(CodePage, ThreadCodePageIsStrictUtf8UnlessATestAsksFor1252) {
  struct Case {
    UINT codePage;
    std::string narrow;
    std::wstring wide;
  } cases[] = {
      {CP_UTF8, "plain", L"plain"},
      {CP_UTF8, "caf\xC3\xA9", L"caf\u00E9"},
      {CP_UTF8, "\xF0\x9F\x98\x80", L"\U0001F600"},
      {CP_UTF8, "caf\xE9", L"<fail>"},          // a Latin-1 byte is not UTF-8
      {CP_UTF8, "\xED\xA0\x80", L"<fail>"},     // an encoded surrogate
      {CP_UTF8, "\xC0\xAF", L"<fail>"},         // an overlong form
      {CP_WINDOWS_1252, "caf\xE9", L"caf\u00E9"},
      {CP_WINDOWS_1252, "\x80", L"\u20AC"},
  };
  for (const Case& c : cases) {
    standin::SetThreadCodePage(c.codePage);
    EXPECT_EQ(toWide(c.narrow), c.wide) << c.narrow;
    if (c.wide != L"<fail>") {
      EXPECT_EQ(toNarrow(c.wide), c.narrow);
    }
  }
}

TEST_F(CodePage, SizesFollowTheWindowsContract) {
  const char text[] = "abc";
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0), 4);  // the NUL counts
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, 3, nullptr, 0), 3);
  wchar_t small[2];
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, -1, small, 2), 0);  // too small
  EXPECT_EQ(MultiByteToWideChar(12345, 0, text, -1, nullptr, 0), 0);  // unknown code page
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"\u00E9", 1, nullptr, 0, nullptr, nullptr), 2);
}

TEST_F(CodePage, UnencodableWideTextFailsIn1252) {
  standin::SetThreadCodePage(CP_WINDOWS_1252);
  EXPECT_EQ(toNarrow(L"\u4E2D"), "<fail>");
}

}  // namespace
