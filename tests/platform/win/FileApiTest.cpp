/*
 * Runs CreateFileW, CloseHandle and DeleteFileW against a real temporary folder mapped as drive
 * T:. Tests make the calls with Windows paths, then look at the folder through Linux calls, so
 * both the returned value and the effect on disk are checked. The standin controls hold files open
 * or make a named call fail. Since that state is shared, the fixture resets it around each test
 * and removes the folder at the end.
 */
#include "platform/win/FileApi.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"

namespace {

// Drive T: mapped to a fresh folder that holds "old.txt" ("old") and "sub\".
class FileApi : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    folder = std::filesystem::temp_directory_path().string() + "/qlx-fileapi-XXXXXX";
    // mkdtemp replaces the six X characters inside the string itself, so folder holds the real
    // name only after this call and must be mapped after it.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    standin::MapDrive(L'T', folder);
    std::ofstream(folder + "/old.txt") << "old";
    std::filesystem::create_directory(folder + "/sub");
  }
  void TearDown() override {
    standin::Reset();
    std::filesystem::remove_all(folder);
  }
  // lstat looks at the name itself, so a symbolic link counts as present whether or not its target
  // exists.
  bool exists(const std::string& name) const {
    struct stat info {};
    return lstat((folder + "/" + name).c_str(), &info) == 0;
  }
  std::uintmax_t size(const std::string& name) const { return std::filesystem::file_size(folder + "/" + name); }

  std::string folder;
};

// sizeAfter tells the outcomes apart: 0 means created or truncated, 3 means "old" was left intact.
// A refused open must not touch the file, so CREATE_NEW on old.txt still expects 3, as does
// disposition 9, which is none of the defined values 1 to 5. Rows with a null file check only
// whether the open succeeds.
TEST_F(FileApi, DispositionsCreateTruncateOrRefuseAsWindowsDoes) {
  struct Case {
    const wchar_t* path;
    DWORD disposition;
    bool opens;
    const char* file;
    std::uintmax_t sizeAfter;
  };
  const Case cases[] = {
      {L"T:\\old.txt", CREATE_ALWAYS, true, "old.txt", 0},
      {L"T:\\new.txt", CREATE_ALWAYS, true, "new.txt", 0},
      {L"T:\\old.txt", CREATE_NEW, false, "old.txt", 3},
      {L"T:\\old.txt", OPEN_EXISTING, true, "old.txt", 3},
      {L"T:\\none.txt", OPEN_EXISTING, false, nullptr, 0},
      {L"T:\\old.txt", OPEN_ALWAYS, true, "old.txt", 3},
      {L"T:\\old.txt", TRUNCATE_EXISTING, true, "old.txt", 0},
      {L"T:\\old.txt", 9, false, "old.txt", 3},
      {L"T:\\sub", OPEN_EXISTING, false, nullptr, 0},
      {L"Q:\\unmapped.txt", CREATE_ALWAYS, false, nullptr, 0},
      {L"T:\\bad?.txt", CREATE_ALWAYS, false, nullptr, 0},
  };
  for (const Case& c : cases) {
    // Each row starts from the same two names, so a truncation or creation in one row can't decide
    // the next.
    std::ofstream(folder + "/old.txt") << "old";
    std::filesystem::remove(folder + "/new.txt");
    HANDLE file = CreateFileW(c.path, FILE_ALL_ACCESS, FILE_SHARE_WRITE, nullptr, c.disposition,
                              FILE_ATTRIBUTE_ARCHIVE, nullptr);
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens) << c.path << " " << c.disposition;
    if (file != INVALID_HANDLE_VALUE) {
      EXPECT_EQ(CloseHandle(file), TRUE);
    }
    if (c.file) {
      EXPECT_EQ(size(c.file), c.sizeAfter) << c.path << " " << c.disposition;
    }
  }
}

TEST_F(FileApi, CreatedFilesTakeTheUmask) {
  // umask returns the previous mask, which is put back straight after the call because it applies
  // to the whole process.
  const mode_t mask = umask(022);
  HANDLE file = CreateFileW(L"T:\\probe.xsl", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  umask(mask);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  struct stat info {};
  ASSERT_EQ(stat((folder + "/probe.xsl").c_str(), &info), 0);
  // A new file asks for 0666 and the mask 022 removes write permission for group and others,
  // leaving 0644.
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  EXPECT_EQ(CloseHandle(file), TRUE);
  EXPECT_EQ(CloseHandle(INVALID_HANDLE_VALUE), FALSE);
}

TEST_F(FileApi, LinksAndHeldFilesAreRefusedAndNeverFollowed) {
  ASSERT_EQ(symlink((folder + "/old.txt").c_str(), (folder + "/link.txt").c_str()), 0);
  // CREATE_ALWAYS would empty the target if the link were followed, so the size of 3 below shows
  // that it was not.
  EXPECT_EQ(CreateFileW(L"T:\\link.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(size("old.txt"), 3u);

  ASSERT_TRUE(standin::HoldFileOpen(L"T:\\old.txt"));
  // Share mode 7 permits reading, writing and deleting, yet the open is still refused: the holder
  // decides here, not the caller.
  EXPECT_EQ(CreateFileW(L"T:\\old.txt", GENERIC_READ, 7, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(DeleteFileW(L"T:\\old.txt"), FALSE);
  // The hold must end here, or it could affect the deletion checked next.
  standin::ReleaseHeldFiles();

  // Deleting the link removes the link, not its target.
  EXPECT_EQ(DeleteFileW(L"T:\\link.txt"), TRUE);
  EXPECT_FALSE(exists("link.txt"));
  EXPECT_TRUE(exists("old.txt"));
}

TEST_F(FileApi, DeleteRemovesFilesOnly) {
  struct Case {
    const wchar_t* path;
    BOOL deleted;
  };
  // The rows run in order and depend on it: the first deletes old.txt, so the second finds nothing
  // to delete.
  for (const Case& c : {Case{L"T:\\old.txt", TRUE}, Case{L"T:\\old.txt", FALSE}, Case{L"T:\\sub", FALSE},
                        Case{L"Q:\\old.txt", FALSE}, Case{nullptr, FALSE}})
    EXPECT_EQ(DeleteFileW(c.path), c.deleted) << (c.path ? c.path : L"(null)");
  EXPECT_TRUE(exists("sub"));
}

TEST_F(FileApi, NamedFailuresFailTheNextCall) {
  // A forced failure must leave the disk as it was, not do the work and then report an error.
  standin::FailNext("CreateFileW");
  EXPECT_EQ(CreateFileW(L"T:\\new.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_FALSE(exists("new.txt"));
  standin::FailNext("DeleteFileW");
  EXPECT_EQ(DeleteFileW(L"T:\\old.txt"), FALSE);
  EXPECT_TRUE(exists("old.txt"));
}

}  // namespace
