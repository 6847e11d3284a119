/*
 * Checks the translation between Windows paths and Linux paths in both directions. Tests set up
 * drives and shares through the standin controls, then compare what winpath::ToLinux and
 * winpath::FromLinux return. The mappings are shared state, so the fixture clears them before and
 * after each test and then maps D: afresh. Z: is used without being mapped here and stands for the
 * Linux root.
 */
#include "platform/win/DriveMapping.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <string_view>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"

namespace {

class DriveMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    // The letter is given in lower case while the tests use D:, so registering a drive must ignore
    // ASCII case as well.
    standin::MapDrive(L'd', "/tmp/drive-d");
  }
  void TearDown() override { standin::Reset(); }
};

TEST_F(DriveMapping, WindowsToLinux) {
  struct Case {
    const wchar_t* windows;
    const char* linux_path;  // "" when unmapped
  } cases[] = {
      {L"Z:\\tmp\\a.txt", "/tmp/a.txt"},
      {L"z:/tmp/a.txt", "/tmp/a.txt"},
      {L"D:\\Parts\\Bolt.vpt", "/tmp/drive-d/Parts/Bolt.vpt"},
      {L"D:", "/tmp/drive-d/"},
      {L"C:\\Windows", ""},
      {L"relative\\x", ""},
      {L"\\\\server\\share\\x", ""},
  };
  for (const Case& c : cases) {
    // ToLinux returns an empty optional for a path it can't map, which value_or turns into the ""
    // of the table.
    auto mapped = winpath::ToLinux(c.windows);
    EXPECT_EQ(mapped.value_or(""), c.linux_path) << c.windows;
  }
}

TEST_F(DriveMapping, LinuxToWindowsPrefersTheDeepestMapping) {
  // This path lies under both Z: and D:, and the longer root wins.
  EXPECT_EQ(winpath::FromLinux("/tmp/drive-d/Parts/Bolt.vpt"), L"D:\\Parts\\Bolt.vpt");
  // A root matches whole path components only: /tmp/drive-dx begins with the text /tmp/drive-d but
  // is a different folder, so it falls back to Z:.
  EXPECT_EQ(winpath::FromLinux("/tmp/drive-dx/a"), L"Z:\\tmp\\drive-dx\\a");
  EXPECT_EQ(winpath::FromLinux("/"), L"Z:\\");
  EXPECT_EQ(winpath::FromLinux("/tmp/caf\xC3\xA9"), L"Z:\\tmp\\caf\u00E9");
}

// Characters no Windows path holds name nothing, even in a counted text where
// U+0000 would cut the Linux path short after ".." was resolved.
TEST_F(DriveMapping, APathWithACharacterWindowsForbidsMapsToNothing) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the full length of each literal. Built from a plain pointer, the view
  // would end at the first U+0000 and the first two rows would lose the character they test.
  const std::wstring_view refused[] = {
      L"D:\\..\0x"sv, L"D:\\a\0"sv, L"D:\\a\x1F"sv, L"D:\\a<b"sv, L"D:\\a>b"sv, L"D:\\a\"b"sv,
      L"D:\\a|b"sv,   L"D:\\a?b"sv, L"D:\\a*b"sv,   L"D:\\a:b"sv, L"\\\\srv\\share\\a?b"sv, L"\\\\s:v\\share\\a"sv,
  };
  // Both shares are mapped so that a refusal comes from the forbidden character and not from an
  // unknown share.
  ASSERT_TRUE(standin::MapShare(L"\\\\srv\\share", "/tmp/share"));
  ASSERT_TRUE(standin::MapShare(L"\\\\s:v\\share", "/tmp/share"));
  for (std::wstring_view path : refused) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(path)));
    EXPECT_EQ(winpath::ToLinux(path), std::nullopt);
  }
  // A space is allowed, and this shows that the share mapping itself works.
  EXPECT_EQ(winpath::ToLinux(L"\\\\srv\\share\\a b.txt").value_or(""), "/tmp/share/a b.txt");
}

// Under a UTF-8 locale towupper folds U+017F to S and U+0131 to I; a drive,
// server or share name must not, so the fold is ASCII only.
TEST_F(DriveMapping, OnlyAsciiLettersNameADriveAndNamesFoldAsciiCaseOnly) {
  // Copied into a string because a later setlocale call may overwrite the text the pointer refers
  // to.
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  standin::MapDrive(L'S', "/tmp/drive-s");
  standin::MapDrive(L'I', "/tmp/drive-i");
  // U+017F is no drive letter: the table expects its path to map to nothing even after this call,
  // and s: still to lead to /tmp/drive-s.
  standin::MapDrive(L'\u017F', "/tmp/long-s");
  ASSERT_TRUE(standin::MapShare(L"\\\\srv\\Share", "/tmp/share"));
  struct Case {
    const wchar_t* windows;
    const char* linux_path;  // "" when it names nothing
  } cases[] = {
      {L"s:\\a", "/tmp/drive-s/a"},
      {L"i:\\a", "/tmp/drive-i/a"},
      {L"\u017F:\\a", ""},
      {L"\u0131:\\a", ""},
      {L"\u00E9:\\a", ""},
      {L"\\\\SRV\\share\\a", "/tmp/share/a"},
      {L"\\\\\u017Frv\\share\\a", ""},
      {L"\\\\srv\\\u017Fhare\\a", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.windows)));
    EXPECT_EQ(winpath::ToLinux(c.windows).value_or(""), c.linux_path);
  }
  // The locale belongs to the whole process, so later tests would otherwise run under C.UTF-8.
  std::setlocale(LC_CTYPE, before.c_str());
}

}  // namespace
