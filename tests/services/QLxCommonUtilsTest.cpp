/*
 * Checks the path helpers: splitting a path into name, folder and extension, cutting long names,
 * and preparing the folder a file will be saved in. The splitting and cutting tests are tables of
 * inputs and expected strings. The SavedPath tests map drive D: to a scratch folder, so the calls
 * work on real files, and then look there to see what was created or kept. Failures are told apart
 * by error code.
 */
#include "services/QLxCommonUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/zox/ZOxResultCodes.h"
#include "tests/support/ScratchFolder.h"

namespace {

class FileNames : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

TEST_F(FileNames, DisplayExtensionNameAndFolder) {
  // A forward slash does not end a folder for GetFolderFromPath, so D:/x/a.b has no folder
  // although its file name is still a.b. The extension starts at the last dot, yet D:\x\.cfg
  // reports .cfg as both extension and display name.
  struct Case {
    const wchar_t* path;
    const wchar_t* display;
    const wchar_t* extension;
    const wchar_t* fileName;
    const wchar_t* folder;
    bool isFilePath;
  } cases[] = {
      {L"D:\\x\\part.rev2.step", L"part.rev2", L".step", L"part.rev2.step", L"D:\\x\\", true},
      {L".cfg", L".cfg", L"", L".cfg", L"", false},  // a leading dot starts no extension
      {L"D:\\x\\.cfg", L".cfg", L".cfg", L".cfg", L"D:\\x\\", true},
      {L".", L".", L"", L".", L"", false},
      {L"D:\\x\\noext", L"noext", L"", L"noext", L"D:\\x\\", true},
      {L"D:/x/a.b", L"D:/x/a", L".b", L"a.b", L"", false},
      {L"D:\\x\\", L"", L"", L"", L"D:\\x\\", true},
      {L"", L"", L"", L"", L"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(QLxCommonUtils::GetFileDisplayName(c.path), c.display);
    EXPECT_EQ(QLxCommonUtils::GetFileExtensionName(c.path), c.extension);
    EXPECT_EQ(QLxCommonUtils::GetFileNameFromPath(c.path), c.fileName);
    EXPECT_EQ(QLxCommonUtils::GetFolderFromPath(c.path), c.folder);
    EXPECT_EQ(QLxCommonUtils::IsFilePath(c.path), c.isFilePath);
  }
  // Case is ignored, but the expected extension must include its dot. An empty one matches a path
  // without extension, and null on either side is false.
  EXPECT_TRUE(QLxCommonUtils::IsValidFileExt(L"D:\\a.STEP", L".step"));
  EXPECT_FALSE(QLxCommonUtils::IsValidFileExt(L"D:\\a.step", L"step"));
  EXPECT_FALSE(QLxCommonUtils::IsValidFileExt(nullptr, L".step"));
  EXPECT_FALSE(QLxCommonUtils::IsValidFileExt(L"D:\\a.step", nullptr));
  EXPECT_TRUE(QLxCommonUtils::IsValidFileExt(L"D:\\a", L""));
}

// The count must not be negative, since the cast would turn it into a huge length.
std::wstring repeat(wchar_t ch, int count) { return std::wstring(static_cast<std::size_t>(count), ch); }

TEST_F(FileNames, TruncateFilePathKeepsTheExtensionPast205) {
  // The folder takes 5 characters and the extension 5, so 195 letters give exactly 205, which is
  // left alone. A longer path is cut to 205 and its extension is put back after that, so longName
  // ends up with 210 characters.
  const std::wstring at205 = L"D:\\f\\" + repeat(L'n', 195) + L".step";
  const std::wstring longName = L"D:\\f\\" + repeat(L'n', 205) + L".step";  // 215
  const std::wstring noExtension = L"D:\\f\\" + repeat(L'n', 201);           // 206
  // The cut at 205 would fall inside the folder here and so name a different place; the path stays
  // whole at 260 characters.
  const std::wstring longFolder = L"D:\\" + repeat(L'f', 250) + L"\\a.step";
  const std::wstring dottedFolder = L"D:\\dir.v2\\" + repeat(L'n', 250);
  struct Case {
    std::wstring path;
    std::wstring truncated;
  } cases[] = {
      {at205, at205},
      {longName, longName.substr(0, 205) + L".step"},
      {noExtension, noExtension.substr(0, 205)},
      {longFolder, longFolder},  // nothing of the name is left to cut
      {dottedFolder, dottedFolder.substr(0, 205)},  // a dot in a folder starts no extension
      {L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(QLxCommonUtils::TruncateFilePath(c.path).str(), c.truncated);
  }
}

TEST_F(FileNames, TruncatedFileNamesFitFolderAndNameIn210) {
  // The extension is not counted in the 106: a name of 106 letters plus .step is kept, while 107
  // letters lose one. A name that is cut also loses its own folder, as the second row shows; a
  // short one keeps it.
  const CString folder(L"D:\\" + repeat(L'f', 100));  // 104 with its backslash: 106 left
  struct Case {
    std::wstring fileName;
    std::wstring truncated;
  } cases[] = {
      {L"D:\\in\\short.step", L"D:\\in\\short.step"},  // fits: left as it is
      {L"D:\\in\\" + repeat(L'n', 120) + L".step", repeat(L'n', 106) + L".step"},
      {repeat(L'n', 106) + L".step", repeat(L'n', 106) + L".step"},
      {repeat(L'n', 107) + L".step", repeat(L'n', 106) + L".step"},
      // ".jt_old" is too long to be an extension: cut with the name, never repeated
      {repeat(L'n', 120) + L".jt_old", repeat(L'n', 106)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    std::wstring name = c.fileName, nameW = c.fileName;
    QLxCommonUtils::GetTruncatedFileName(name, folder);
    QLxCommonUtils::GetTruncatedFileNameW(nameW, folder);
    EXPECT_EQ(name, c.truncated);
    EXPECT_EQ(nameW, c.truncated);
  }
}

TEST_F(FileNames, TruncatedFileName2MarksLongFoldersAndCutsBoth) {
  // A folder starting with ** limits a long name to 45 letters plus extension, even when the
  // folder is as short as **m. A marked folder that is too long is cut and closed with *: 2 + 207
  // + 1 = 210. The last row follows the 210 rule, 103 + 1 + 106, and its folder gains a backslash.
  // When nothing needs cutting, as in the first row, neither string changes.
  struct Case {
    std::wstring fileName, folder;
    std::wstring newName, newFolder;
  } cases[] = {
      {L"short.step", L"D:\\out", L"short.step", L"D:\\out"},
      {repeat(L'n', 60) + L".step", L"**" + repeat(L'm', 220), repeat(L'n', 45) + L".step",
       L"**" + repeat(L'm', 207) + L"*"},
      {repeat(L'n', 300) + L".step", L"**m", repeat(L'n', 45) + L".step", L"**m\\"},
      {repeat(L'n', 120) + L".step", L"D:\\" + repeat(L'f', 100), repeat(L'n', 106) + L".step",
       L"D:\\" + repeat(L'f', 100) + L"\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    std::wstring name = c.fileName, folder = c.folder;
    QLxCommonUtils::GetTruncatedFileName2(name, folder);
    EXPECT_EQ(name, c.newName);
    EXPECT_EQ(folder, c.newFolder);
  }
}

// D: maps to a scratch folder holding out\part.vhp ("part").
class SavedPath : public FileNames {
 protected:
  void SetUp() override {
    FileNames::SetUp();
    // A failed assertion ends the set-up and gtest then skips the test, so D: is not mapped to an
    // empty path.
    ASSERT_FALSE(scratch.Path().empty());
    standin::MapDrive(L'D', scratch.Path());
    scratch.Write("out/part.vhp", "part");
  }
  ScratchFolder scratch;
};

TEST_F(SavedPath, CreatesMissingFoldersAndLeavesFilesAlone) {
  EXPECT_TRUE(QLxCommonUtils::MakeSavedPathExisted(L"D:\\new\\a\\b\\part.vhp").IsSuccess());
  EXPECT_TRUE(scratch.IsFolder("new/a/b"));
  EXPECT_FALSE(scratch.Exists("new/a/b/part.vhp"));
  EXPECT_TRUE(QLxCommonUtils::MakeSavedPathExisted(L"D:\\out\\part.vhp").IsSuccess());
  // Preparing a path must keep the content of an existing file and, as checked next, leave no
  // empty file behind for a new name.
  EXPECT_EQ(scratch.Read("out/part.vhp"), "part");
  EXPECT_TRUE(QLxCommonUtils::MakeSavedPathExisted(L"D:\\out\\other.vhp").IsSuccess());
  EXPECT_FALSE(scratch.Exists("out/other.vhp"));
  EXPECT_TRUE(QLxCommonUtils::MakeSavedPathExisted(L"").IsSuccess());  // nothing to prepare
  EXPECT_TRUE(QLxCommonUtils::DoesFileExist(L"D:\\out\\part.vhp"));
  EXPECT_TRUE(QLxCommonUtils::DoesFileExist(L"D:\\out"));
  // The lookup is case-sensitive, although a folder counts as existing just as a file does.
  EXPECT_FALSE(QLxCommonUtils::DoesFileExist(L"D:\\out\\Part.vhp"));
  EXPECT_FALSE(QLxCommonUtils::DoesFileExist(L""));
}

TEST_F(SavedPath, AHeldFileIsInUseAndAnyOtherFailureNamesThePath) {
  ASSERT_TRUE(standin::HoldFileOpen(L"D:\\out\\part.vhp"));
  ZOxResult held = QLxCommonUtils::MakeSavedPathExisted(L"D:\\out\\part.vhp");
  EXPECT_EQ(held.GetErrorCode(), QLxCommonUtils::kFileInUseError);
  EXPECT_EQ(held.GetErrorCode(), 0xE04BA37Cu);
  EXPECT_NE(held.GetSourceFile().find("QLxCommonUtils"), std::string::npos);
  EXPECT_EQ(scratch.Read("out/part.vhp"), "part");
  // Released before the next checks, so that a file still held cannot decide their results.
  standin::ReleaseHeldFiles();

  scratch.MakeFolder("folder");
  ASSERT_EQ(symlink(scratch.PathOf("out/part.vhp").c_str(), scratch.PathOf("out/link.vhp").c_str()), 0);
  for (const wchar_t* path : {L"D:\\folder", L"D:\\out\\link.vhp"}) {
    ZOxResult result = QLxCommonUtils::MakeSavedPathExisted(path);
    EXPECT_EQ(result.GetErrorCode(), 0xE04BA356u) << path;
    EXPECT_EQ(result.GetArgument(), path);
    EXPECT_NE(result.GetSourceFile().find("QLxCommonUtils"), std::string::npos);
  }
  EXPECT_EQ(scratch.Read("out/part.vhp"), "part");
  // Another open failure on the same file gives the general code, not the in-use one.
  standin::FailNext("CFile::Open");
  EXPECT_EQ(QLxCommonUtils::MakeSavedPathExisted(L"D:\\out\\part.vhp").GetErrorCode(), 0xE04BA356u);
}

TEST_F(SavedPath, FoldersThatCannotBeMadeGiveTheFolderError) {
  // Two codes separate a path that is refused from a folder that could not be created. The name of
  // 300 letters is over the 255 bytes that common Linux file systems allow. \xD800 is an unpaired
  // surrogate; the backslash after it also ends the hex escape, which a letter from a to f would
  // extend.
  struct Case {
    std::wstring path;
    DWORD error;
  } cases[] = {
      {L"Q:\\x\\part.vhp", ZOX_E_INVALID_PATH},                  // drive not mapped
      {L"D:\\new\xD800\\part.vhp", ZOX_E_INVALID_PATH},          // no file-system form
      {L"D:\\bad|name\\part.vhp", ZOX_E_INVALID_PATH},
      {L"D:\\" + repeat(L'a', 300) + L"\\p.vhp", ZOX_E_CREATE_DIRECTORY},  // a name too long
      {L"D:\\out\\part.vhp\\x.vhp", ZOX_E_CREATE_DIRECTORY},    // a file is in the way
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(QLxCommonUtils::MakeSavedPathExisted(c.path).GetErrorCode(), c.error);
  }
  EXPECT_EQ(scratch.Read("out/part.vhp"), "part");
}

}  // namespace
