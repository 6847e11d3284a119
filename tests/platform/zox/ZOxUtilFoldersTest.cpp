#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/win/DriveMapping.h"
#include "platform/zox/ZOxUtil.h"
#include "support/ScratchFolder.h"

namespace {

// Sets (or, with nullopt, unsets) an environment variable for one scope.
class EnvironmentVariable {
 public:
  // The old value is copied before the change, because the pointer getenv returns may no longer
  // hold it after setenv or unsetenv.
  EnvironmentVariable(const char* name, std::optional<std::string> value) : m_name(name) {
    if (const char* old = getenv(name)) m_old = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~EnvironmentVariable() {
    if (m_old)
      setenv(m_name, m_old->c_str(), 1);
    else
      unsetenv(m_name);
  }
  // A copy would restore the variable a second time, at the end of its own life.
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* m_name;
  // Empty if the variable was not set, in which case the destructor unsets it again.
  std::optional<std::string> m_old;
};

class ZOxUtilFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  ScratchFolder scratch;
};

TEST_F(ZOxUtilFoldersTest, TheInstallationFolderHoldsTheReportTemplate) {
  const std::wstring folder = ZOxUtil::GetThisZOxDirectoryName();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), L'\\');
  // The folder already ends in a backslash, so the relative name is appended without one.
  const auto file = winpath::ToLinux(folder + L"Translation\\TranslationReport.template.xsl");
  ASSERT_TRUE(file);
  EXPECT_TRUE(std::filesystem::is_regular_file(*file)) << *file;

  standin::SetThisZOxDirectory(scratch.Path());
  EXPECT_EQ(ZOxUtil::GetThisZOxDirectoryName(), winpath::FromLinux(scratch.Path()) + L"\\");
  standin::Reset();
  EXPECT_EQ(ZOxUtil::GetThisZOxDirectoryName(), folder);
}

TEST_F(ZOxUtilFoldersTest, TheAppDataFolderIsTheUsersDataFolder) {
  // An absolute XDG_DATA_HOME wins over HOME. If it is relative or unset, the folder is
  // ".local\share" below HOME; "qlx" is appended either way.
  struct Case {
    const char* name;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::wstring folder;
  } cases[] = {
      {"XDG_DATA_HOME", "/srv/u/data", "/home/u", L"Z:\\srv\\u\\data\\qlx\\"},
      {"a relative XDG_DATA_HOME is ignored", "data", "/home/u", L"Z:\\home\\u\\.local\\share\\qlx\\"},
      {"HOME", std::nullopt, "/home/u", L"Z:\\home\\u\\.local\\share\\qlx\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both variables are set for one case only and restored at the end of each pass.
    EnvironmentVariable dataHome("XDG_DATA_HOME", c.dataHome);
    EnvironmentVariable home("HOME", c.home);
    EXPECT_EQ(ZOxUtil::GetAppDataPathRoaming(false), c.folder);
  }
}

TEST_F(ZOxUtilFoldersTest, CreatesTheAppDataFolderOnlyWhenAsked) {
  standin::SetAppDataFolder(scratch.PathOf("user/data"));
  const std::wstring expected = winpath::FromLinux(scratch.PathOf("user/data")) + L"\\";
  EXPECT_EQ(ZOxUtil::GetAppDataPathRoaming(false), expected);
  // Asking without creation must not even make the parent folder.
  EXPECT_FALSE(scratch.Exists("user"));
  EXPECT_EQ(ZOxUtil::GetAppDataPathRoaming(true), expected);
  EXPECT_TRUE(scratch.IsFolder("user/data"));
}

}  // namespace
