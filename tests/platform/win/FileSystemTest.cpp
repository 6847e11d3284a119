/*
 * Checks how Windows paths reach files: mapping into a drive or share folder, folder and access
 * tests on the result, and holding a file open. A second group, ShellPathText, covers functions
 * that judge a path by its text alone and so needs no fixture. The FileSystem fixture resets the
 * shared mappings, maps D: and one share into a scratch folder, then fills it. Expected Linux
 * paths are built from that folder's name.
 */
#include "platform/win/FileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/DriveMapping.h"
#include "platform/win/FileAccess.h"
#include "platform/win/ShellPath.h"
#include "tests/support/ScratchFolder.h"

namespace {

// D: and the share \\Server\Share map into a scratch folder holding
// Parts\Bolt.vhp and share\docs.
class FileSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    ASSERT_FALSE(scratch.Path().empty());
    standin::MapDrive(L'D', scratch.Path());
    // The share lies inside the folder of D:, so \\Server\Share\docs and D:\share\docs are the
    // same place. The mapping is accepted before that folder has been created.
    ASSERT_TRUE(standin::MapShare(L"\\\\Server\\Share", scratch.PathOf("share")));
    scratch.MakeFolder("share/docs");
    scratch.Write("Parts/Bolt.vhp", "bolt");
  }
  void TearDown() override { standin::Reset(); }

  ScratchFolder scratch;
};

// Dots are resolved on the text, without looking at the disk: in d:/Parts/./x/../Bolt.vhp the dot
// is dropped and x is cancelled by the two dots, though no x exists. Extra ".." parts stop at the
// mapped root, so D:\..\..\etc\passwd ends inside the scratch folder and a share path can't climb
// out into its parent.
TEST_F(FileSystem, WindowsPathsMapIntoTheirFolderAndNeverLeaveIt) {
  const std::string s = scratch.Path();
  struct Case {
    std::wstring windows;
    std::string linux_path;  // "" when it maps to nothing
  } cases[] = {
      {L"D:\\Parts\\Bolt.vhp", s + "/Parts/Bolt.vhp"},
      {L"d:/Parts/./x/../Bolt.vhp", s + "/Parts/Bolt.vhp"},
      {L"D:", s + "/"},
      {L"D:\\Parts\\..", s + "/"},
      {L"D:\\..\\..\\etc\\passwd", s + "/etc/passwd"},
      {L"\\\\server\\SHARE\\docs\\a.txt", s + "/share/docs/a.txt"},
      {L"//Server/Share", s + "/share/"},
      {L"\\\\Server\\Share\\..\\..\\x", s + "/share/x"},
      {L"\\\\Other\\Share\\a", ""},
      {L"\\\\Server", ""},
      {L"\\\\\\Share", ""},
      {L"D:\\a\xD800", ""},                              // a lone surrogate has no UTF-8 form
      {std::wstring(L"D:\\a") + wchar_t(0x110000), ""},  // beyond Unicode
  };
  for (const Case& c : cases) {
    // The pointer difference is the row's index, which identifies a row even when its path can't
    // be printed.
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(winpath::ToLinux(c.windows).value_or(""), c.linux_path);
  }
  // Unmapping finds the share although both names are in another case.
  standin::UnmapShare(L"\\\\SERVER\\share");
  EXPECT_FALSE(winpath::ToLinux(L"\\\\Server\\Share\\docs").has_value());
  // A share root is exactly a server and a share name; a deeper folder or a drive path is refused.
  EXPECT_FALSE(standin::MapShare(L"\\\\Server\\Share\\docs", "/tmp"));
  EXPECT_FALSE(standin::MapShare(L"D:\\Share", "/tmp"));
}

TEST_F(FileSystem, NamesWindowsCannotHoldNameNoFile) {
  for (const wchar_t* bad : {L"D:\\a*b", L"D:\\a?b", L"D:\\a:b", L"D:\\a|b", L"D:\\a\"b",
                             L"D:\\a<b", L"D:\\a>b", L"D:\\a\tb", L"\\\\?\\D:\\a"})
    EXPECT_FALSE(winfs::LinuxFileOf(bad).has_value()) << bad;
  EXPECT_EQ(winfs::LinuxFileOf(L"D:\\a b+c;[1].txt").value_or(""), scratch.PathOf("a b+c;[1].txt"));
}

// Both functions are asked about the same path, so each row shows where they differ: a file exists
// without being a folder. An empty path is merely not found, while a null one is an invalid
// argument.
TEST_F(FileSystem, FolderAndAccessTestsSeeTheMappedFiles) {
  struct Case {
    const wchar_t* path;
    bool isFolder;
    errno_t exists;  // _waccess_s mode 0
  } cases[] = {
      {L"D:\\Parts", true, 0},
      {L"D:\\Parts\\", true, 0},
      {L"D:\\parts", false, ENOENT},  // names keep their case
      {L"D:\\Parts\\Bolt.vhp", false, 0},
      {L"D:\\Parts\\Nut.vhp", false, ENOENT},
      {L"D:", true, 0},
      {L"Q:\\Parts", false, ENOENT},  // drive not mapped
      {L"\\\\Server\\Share", true, 0},
      {L"\\\\server\\share\\docs\\", true, 0},
      {L"D:\\Par*s", false, ENOENT},
      {L"", false, ENOENT},
      {nullptr, false, EINVAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    // Compared with FALSE because any nonzero value means yes; the check after the loop shows that
    // the value is the directory attribute and not TRUE.
    EXPECT_EQ(PathIsDirectoryW(c.path) != FALSE, c.isFolder);
    EXPECT_EQ(_waccess_s(c.path, 0), c.exists);
  }
  EXPECT_EQ(PathIsDirectoryW(L"D:\\Parts"), static_cast<BOOL>(FILE_ATTRIBUTE_DIRECTORY));
  // Mode 6 asks for reading and writing together. Mode 1 is not among the accepted modes, so it
  // gives EINVAL even though the file exists.
  EXPECT_EQ(_waccess_s(L"D:\\Parts\\Bolt.vhp", 6), 0);
  EXPECT_EQ(_waccess_s(L"D:\\Parts\\Bolt.vhp", 1), EINVAL);
}

// None of these servers or folders is set up, so the answers can come only from the text. A server
// share is exactly two names after two backslashes; even a closing backslash makes it something
// else. D:dir counts as not relative because it names a drive, and a null path is treated like an
// empty one.
TEST(ShellPathText, ShareAndRelativeTestsReadOnlyTheText) {
  struct Case {
    const wchar_t* path;
    bool serverShare;
    bool relative;
  } cases[] = {
      {L"\\\\server\\share", true, false},
      {L"\\\\server\\share\\", false, false},
      {L"\\\\server\\share\\dir", false, false},
      {L"\\\\server", false, false},
      {L"\\\\\\share", false, false},
      {L"//server/share", false, true},  // a forward slash does not root a path
      {L"\\dir", false, false},
      {L"D:\\dir", false, false},
      {L"D:dir", false, false},
      {L"dir\\file", false, true},
      {L"", false, true},
      {nullptr, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(PathIsUNCServerShareW(c.path) != FALSE, c.serverShare);
    EXPECT_EQ(PathIsRelativeW(c.path) != FALSE, c.relative);
  }
}

TEST(ShellPathText, CharacterTypesAreThoseOfWindows) {
  // Characters valid in short names are valid in long names too, so both bits are set. Those with
  // GCT_LFNCHAR alone, such as the space and the plus sign, fit long names only.
  const UINT both = GCT_SHORTCHAR | GCT_LFNCHAR;
  struct Case {
    wchar_t ch;
    UINT type;
  } cases[] = {
      {L'a', both},         {L'Z', both},         {L'0', both},         {L'.', both},
      {L'_', both},         {L'$', both},         {L'~', both},         {L' ', GCT_LFNCHAR},
      {L'+', GCT_LFNCHAR},  {L',', GCT_LFNCHAR},  {L';', GCT_LFNCHAR},  {L'=', GCT_LFNCHAR},
      {L'[', GCT_LFNCHAR},  {L']', GCT_LFNCHAR},  {L'\u00E9', GCT_LFNCHAR},
      {L'*', GCT_WILD},     {L'?', GCT_WILD},     {L'\\', GCT_SEPARATOR},
      {L'/', GCT_SEPARATOR}, {L':', GCT_SEPARATOR}, {L'"', GCT_INVALID},  {L'<', GCT_INVALID},
      {L'>', GCT_INVALID},  {L'|', GCT_INVALID},  {L'\t', GCT_INVALID}, {L'\0', GCT_INVALID},
  };
  for (const Case& c : cases) EXPECT_EQ(PathGetCharTypeW(c.ch), c.type) << static_cast<int>(c.ch);
}

// Missing files, folders and unmapped drives can't be held. Holding one file twice succeeds, even
// when the second path is spelled differently.
TEST_F(FileSystem, OnlyExistingFilesCanBeHeld) {
  EXPECT_FALSE(standin::HoldFileOpen(L"D:\\Parts\\Nut.vhp"));
  EXPECT_FALSE(standin::HoldFileOpen(L"D:\\Parts"));
  EXPECT_FALSE(standin::HoldFileOpen(L"Q:\\Parts\\Bolt.vhp"));
  EXPECT_TRUE(standin::HoldFileOpen(L"D:\\Parts\\Bolt.vhp"));
  EXPECT_TRUE(standin::HoldFileOpen(L"d:\\Parts\\.\\Bolt.vhp"));  // the same file again
}

}  // namespace
