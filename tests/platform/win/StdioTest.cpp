#include "platform/win/Stdio.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"

namespace {

// Drive T: mapped to a fresh folder.
class WideOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    folder = std::filesystem::temp_directory_path().string() + "/qlx-stdio-XXXXXX";
    // mkdtemp overwrites the X characters in place, so folder holds the real name afterwards and
    // must be filled in before MapDrive reads it.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    standin::MapDrive(L'T', folder);
  }
  void TearDown() override {
    standin::Reset();
    std::filesystem::remove_all(folder);
  }

  std::string contents(const std::string& name) const {
    std::ifstream in(folder + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Starts from a non-null stream so that a failed open which left the pointer alone would show
  // up. On success the file is closed before returning, which flushes the text for contents to
  // read.
  static errno_t write(const wchar_t* path, const wchar_t* mode, const char* text) {
    FILE* file = stdout;  // must be reset on failure
    errno_t result = _wfopen_s(&file, path, mode);
    if (result != 0) {
      EXPECT_EQ(file, nullptr);
      return result;
    }
    std::fputs(text, file);
    std::fclose(file);
    return 0;
  }

  std::string folder;
};

TEST_F(WideOpen, AppendsAndTruncatesThroughTheMappedPathWithAPrivateFile) {
  EXPECT_EQ(write(L"T:\\log.txt", L"a", "one"), 0);
  // The lower-case drive letter and the added t reach the same file, so the second text lands
  // after the first.
  EXPECT_EQ(write(L"t:\\log.txt", L"at", "+two"), 0);
  EXPECT_EQ(contents("log.txt"), "one+two");
  struct stat info {};
  ASSERT_EQ(stat((folder + "/log.txt").c_str(), &info), 0);
  // The mask keeps the nine permission bits: 0600 lets the owner read and write and gives group
  // and others nothing.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(write(L"T:\\log.txt", L"wb+", "new"), 0);
  EXPECT_EQ(contents("log.txt"), "new");

  FILE* file = nullptr;
  ASSERT_EQ(_wfopen_s(&file, L"T:\\log.txt", L"r"), 0);
  char buffer[8] = {};
  // Eight bytes are asked for, but fread returns the three that "new" holds.
  EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, file), 3u);
  std::fclose(file);
  EXPECT_EQ(_wfopen_s(&file, L"T:\\missing.txt", L"r"), ENOENT);
}

TEST_F(WideOpen, RefusesLinksWithoutTouchingTheirTarget) {
  std::ofstream(folder + "/target.txt") << "keep";
  ASSERT_EQ(symlink((folder + "/target.txt").c_str(), (folder + "/link.txt").c_str()), 0);
  // An open that followed this link in a creating mode would make nowhere.txt, which is why its
  // absence is checked at the end.
  ASSERT_EQ(symlink((folder + "/nowhere.txt").c_str(), (folder + "/dangling.txt").c_str()), 0);
  for (const wchar_t* mode : {L"a", L"w", L"r", L"a+"}) {
    EXPECT_EQ(write(L"T:\\link.txt", mode, "x"), ELOOP) << mode;
    EXPECT_EQ(write(L"T:\\dangling.txt", mode, "x"), ELOOP) << mode;
  }
  EXPECT_EQ(contents("target.txt"), "keep");
  EXPECT_FALSE(std::filesystem::exists(folder + "/nowhere.txt"));
}

TEST_F(WideOpen, FailuresSetTheStreamToNull) {
  struct {
    const wchar_t* path;
    const wchar_t* mode;
    errno_t error;
  } cases[] = {
      {L"T:\\f.txt", L"", EINVAL},
      {L"T:\\f.txt", L"x", EINVAL},
      {L"T:\\f.txt", L"a++", EINVAL},
      {L"T:\\f.txt", L"abt", EINVAL},
      {L"T:\\f.txt", L"a ", EINVAL},
      {nullptr, L"a", EINVAL},
      {L"T:\\f.txt", nullptr, EINVAL},
      {L"f.txt", L"a", ENOENT},          // no drive
      {L"Q:\\f.txt", L"a", ENOENT},      // a drive that is not mapped
      {L"T:\\no\\f.txt", L"a", ENOENT},  // a folder that is not there
  };
  for (auto c : cases)
    EXPECT_EQ(write(c.path, c.mode, "x"), c.error) << (c.path ? c.path : L"(null)");
  EXPECT_EQ(_wfopen_s(nullptr, L"T:\\f.txt", L"a"), EINVAL);

  // The forced failure covers one call: "lost" is refused with EACCES, the same open then
  // succeeds, and the file holds just "kept".
  standin::FailNext("_wfopen_s");
  EXPECT_EQ(write(L"T:\\f.txt", L"a", "lost"), EACCES);
  EXPECT_EQ(write(L"T:\\f.txt", L"a", "kept"), 0);
  EXPECT_EQ(contents("f.txt"), "kept");
}

}  // namespace
