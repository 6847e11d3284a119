// Writing through a file handle, whole or cut short by a full disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/FileApi.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Maps T: to a scratch folder, so each file written through a handle can be read back by its plain
// name.
class FileWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    standin::MapDrive(L'T', scratch.Path());
  }
  void TearDown() override { standin::Reset(); }

  ScratchFolder scratch;
};

TEST_F(FileWrite, WritesEveryByteOrReportsHowManyAFullDiskTook) {
  struct Case {
    bool diskFull;
    BOOL result;
    DWORD written;
    const char* content;
  } cases[] = {{false, TRUE, 10, "0123456789"}, {true, FALSE, 5, "01234"}};
  // Both rows write the same file. CREATE_ALWAYS empties it first, so the five bytes of the second
  // row can't be mixed with the ten of the first.
  for (const Case& c : cases) {
    HANDLE file = CreateFileW(L"T:\\out.bin", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // Set after the open, just before the write it is meant for. The failing write stores half of
    // the 10 bytes and reports 5.
    if (c.diskFull) standin::FailNext("WriteFile");
    // 99 matches no expected count, so a call that left the count alone would be noticed. An
    // invalid handle must set it to 0 as well.
    DWORD written = 99;
    EXPECT_EQ(WriteFile(file, "0123456789", 10, &written, nullptr), c.result);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(CloseHandle(file), TRUE);
    EXPECT_EQ(scratch.Read("out.bin"), c.content);
  }
  DWORD written = 99;
  EXPECT_EQ(WriteFile(INVALID_HANDLE_VALUE, "x", 1, &written, nullptr), FALSE);
  EXPECT_EQ(written, 0u);
}

}  // namespace
