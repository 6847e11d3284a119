#include "platform/win/DriveMapping.h"

#include <gtest/gtest.h>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"

namespace {

class DriveMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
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
    auto mapped = winpath::ToLinux(c.windows);
    EXPECT_EQ(mapped.value_or(""), c.linux_path) << c.windows;
  }
}

TEST_F(DriveMapping, LinuxToWindowsPrefersTheDeepestMapping) {
  EXPECT_EQ(winpath::FromLinux("/tmp/drive-d/Parts/Bolt.vpt"), L"D:\\Parts\\Bolt.vpt");
  EXPECT_EQ(winpath::FromLinux("/tmp/drive-dx/a"), L"Z:\\tmp\\drive-dx\\a");
  EXPECT_EQ(winpath::FromLinux("/"), L"Z:\\");
  EXPECT_EQ(winpath::FromLinux("/tmp/caf\xC3\xA9"), L"Z:\\tmp\\caf\u00E9");
}

}  // namespace
