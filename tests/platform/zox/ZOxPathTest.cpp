#include "platform/zox/ZOxPath.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/nhe/NHe.h"
#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxResultCodes.h"
#include "platform/zox/ZOxUtil.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Resets before and after each test, so the Bolts mapping neither meets leftovers nor reaches
// later tests.
class Paths : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    standin::MapLibrary(L"Bolts", L"D:\\Libraries\\Bolts");
  }
  void TearDown() override { standin::Reset(); }
};

TEST_F(Paths, TypesPhysicalPathsAndNames) {
  struct Case {
    const wchar_t* path;
    EZOxPathType type;
    const wchar_t* physical;
    const wchar_t* fileName;
  } cases[] = {
      {L"D:\\Parts\\Bolt.vhp", kZOxPhysicalPath, L"D:\\Parts\\Bolt.vhp", L"Bolt.vhp"},
      {L"D:/Parts/Bolt.vhp", kZOxPhysicalPath, L"D:/Parts/Bolt.vhp", L"Bolt.vhp"},
      {L"Bolt.vhp", kZOxPhysicalPath, L"Bolt.vhp", L"Bolt.vhp"},
      {L"", kZOxPhysicalPath, L"", L""},
      {L"lib://Bolts/M6/Bolt.vhp", kZOxLibraryPath, L"D:\\Libraries\\Bolts\\M6\\Bolt.vhp", L"Bolt.vhp"},
      {L"LIB://Bolts\\Bolt.vhp", kZOxLibraryPath, L"D:\\Libraries\\Bolts\\Bolt.vhp", L"Bolt.vhp"},
      {L"lib://bolts/Bolt.vhp", kZOxLibraryPath, L"", L"Bolt.vhp"},  // library names keep case
      {L"lib://", kZOxLibraryPath, L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    ZOxPath path(c.path);
    EXPECT_EQ(path.GetPathType(), c.type);
    EXPECT_TRUE(path.IsKindOf(c.type));
    EXPECT_EQ(path.PhysicalFilePath(), c.physical);
    EXPECT_EQ(path.FileName(), c.fileName);
    EXPECT_EQ(path.IsValid(), *c.path != L'\0');
  }
}

TEST_F(Paths, TheStoreSplitsLocationsItKnows) {
  // The placeholders differ from every expected result, so an output that was not written shows
  // up, including the library name that must become empty for a physical path.
  std::wstring physical = L"-", library = L"-", name = L"-";
  ASSERT_TRUE(NHe::SplitPath(L"lib://Bolts/M6/Bolt.vhp", physical, library, name));
  EXPECT_EQ(physical, L"D:\\Libraries\\Bolts\\M6\\Bolt.vhp");
  EXPECT_EQ(library, L"Bolts");
  EXPECT_EQ(name, L"Bolt.vhp");
  ASSERT_TRUE(NHe::SplitPath(L"D:\\Parts\\Nut.vhp", physical, library, name));
  EXPECT_EQ(physical, L"D:\\Parts\\Nut.vhp");
  EXPECT_EQ(library, L"");
  EXPECT_EQ(name, L"Nut.vhp");
  for (const wchar_t* unknown : {L"lib://Nuts/Nut.vhp", L""}) {
    EXPECT_FALSE(NHe::SplitPath(unknown, physical, library, name)) << unknown;
    EXPECT_EQ(name, L"Nut.vhp");  // left alone
  }
}

TEST(CreateDirectoryDeep, MakesEveryMissingFolderOrSaysWhyNot) {
  standin::Reset();
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.Path().empty());
  standin::MapDrive(L'D', scratch.Path());
  scratch.Write("File.txt", "x");
  EXPECT_TRUE(ZOxUtil::CreateDirectoryDeep(L"D:\\a\\b\\c\\").IsSuccess());
  EXPECT_TRUE(scratch.IsFolder("a/b/c"));
  EXPECT_TRUE(ZOxUtil::CreateDirectoryDeep(L"D:\\a\\b").IsSuccess());  // there already
  // The second ".." is already at the drive's root and stays there, so "up" is created directly in
  // the scratch folder.
  EXPECT_TRUE(ZOxUtil::CreateDirectoryDeep(L"D:\\a\\..\\..\\up").IsSuccess());
  EXPECT_TRUE(scratch.IsFolder("up"));
  // Two kinds of failure are told apart. A path that cannot name a folder on a mapped drive is
  // invalid; a well-formed one blocked by an existing file, at its end or on the way, fails on
  // creation.
  struct Case {
    const wchar_t* path;
    DWORD error;
  } cases[] = {
      {L"", ZOX_E_INVALID_PATH},
      {L"Q:\\x", ZOX_E_INVALID_PATH},
      {L"D:\\x*y", ZOX_E_INVALID_PATH},
      {L"relative\\x", ZOX_E_INVALID_PATH},
      {L"D:\\File.txt\\sub", ZOX_E_CREATE_DIRECTORY},
      {L"D:\\File.txt", ZOX_E_CREATE_DIRECTORY},
  };
  for (const Case& c : cases) {
    ZOxResult result = ZOxUtil::CreateDirectoryDeep(c.path);
    EXPECT_EQ(result.GetErrorCode(), c.error) << c.path;
    // The result carries the path exactly as the caller gave it.
    EXPECT_EQ(result.GetArgument(), c.path);
  }
  standin::FailNext("ZOxUtil::CreateDirectoryDeep");
  EXPECT_EQ(ZOxUtil::CreateDirectoryDeep(L"D:\\z").GetErrorCode(), ZOX_E_CALL_FAILED);
  // A forced failure must come before anything is made on disk.
  EXPECT_FALSE(scratch.Exists("z"));
  standin::Reset();
}

TEST(HostMessages, ServedWhileNoLibraryIsRegisteredForTheHost) {
  standin::Reset();
  EXPECT_EQ(ZOx::LoadZOxMessage(0x604B2E04), L"\\/:*?\"<>|");
  EXPECT_FALSE(ZOx::LoadZOxMessage(0xE04B29BD).empty());
  EXPECT_FALSE(ZOx::LoadZOxMessage(0xE04BA37C).empty());
  EXPECT_FALSE(ZOx::LoadZOxMessage(0xE04BA356).empty());
  EXPECT_EQ(ZOx::LoadZOxMessage(0x604B0001), L"");
  // The overload that takes a module finds nothing for a null one, even for an id the other
  // overload has just served.
  EXPECT_EQ(ZOx::LoadZOxMessage(nullptr, 0x604B2E04), L"");
}

}  // namespace
