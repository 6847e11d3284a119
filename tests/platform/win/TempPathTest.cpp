/*
 * Checks where temporary files go and how environment variables are read. The first test follows
 * the path from ZOxUtil::GetTempDirectory to the Linux folder behind it and inspects its owner and
 * mode; the second fixes the folder and checks the return values of GetTempPathW. The environment
 * test works on real process variables, which it sets first and removes at the end.
 */
#include "platform/win/TempPath.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/DriveMapping.h"
#include "platform/zox/ZOxUtil.h"

namespace {

class TempPath : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

TEST_F(TempPath, IsAPrivateFolderOfTheUserWithATrailingBackslash) {
  std::wstring path = ZOxUtil::GetTempDirectory();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), L'\\');
  // value() throws if the path maps to no Linux folder, which fails the test before stat is
  // reached.
  std::string folder = winpath::ToLinux(path).value();
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, getuid());
}

TEST_F(TempPath, FollowsTheWindowsBufferContract) {
  standin::SetTempFolder("/tmp/qlx-test-temp");
  const std::wstring expected = L"Z:\\tmp\\qlx-test-temp\\";
  wchar_t small[4];
  // The expected path has 21 characters, so a buffer of 4 yields 22, while the large buffer below
  // yields 21 because a successful call leaves the NUL out of its count.
  EXPECT_EQ(GetTempPathW(4, small), expected.size() + 1);  // the size needed, NUL included
  wchar_t buffer[260];
  EXPECT_EQ(GetTempPathW(260, buffer), expected.size());
  EXPECT_EQ(std::wstring(buffer), expected);
  standin::FailNext("GetTempPathW");
  EXPECT_EQ(GetTempPathW(260, buffer), 0u);
}

TEST(ZOxEnvironment, ExistsAndEqualsAndDefined) {
  setenv("QLX_TEST_SWITCH", "1", 1);
  setenv("QLX_TEST_EMPTY", "", 1);
  unsetenv("QLX_TEST_UNSET");
  // A variable set to empty text is still defined and equals L"", whereas an unset one is neither.
  // Values compare as text, so "01" does not equal "1".
  struct {
    const wchar_t* name;
    const wchar_t* value;
    bool equals, defined;
  } cases[] = {
      {L"QLX_TEST_SWITCH", L"1", true, true},   {L"QLX_TEST_SWITCH", L"01", false, true},
      {L"QLX_TEST_SWITCH", L"", false, true},    {L"QLX_TEST_EMPTY", L"", true, true},
      {L"QLX_TEST_UNSET", L"1", false, false},   {L"", L"", false, false},
  };
  for (auto c : cases) {
    EXPECT_EQ(ZOxUtil::EnvVarExistsAndEquals(c.name, c.value), c.equals) << c.name << "=" << c.value;
    EXPECT_EQ(ZOxUtil::IsEnvVarDefined(c.name), c.defined) << c.name;
  }
  EXPECT_FALSE(ZOxUtil::EnvVarExistsAndEquals(nullptr, L"1"));
  EXPECT_FALSE(ZOxUtil::EnvVarExistsAndEquals(L"QLX_TEST_SWITCH", nullptr));
  unsetenv("QLX_TEST_SWITCH");
  unsetenv("QLX_TEST_EMPTY");
}

}  // namespace
