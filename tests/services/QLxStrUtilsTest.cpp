#include "services/QLxStrUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "tests/support/ScratchFolder.h"

namespace {

class PathText : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    standin::MapLibrary(L"Bolts", L"D:\\Libraries\\Bolts");
  }
  void TearDown() override { standin::Reset(); }

  static CStringArray list(std::initializer_list<const wchar_t*> items) {
    CStringArray array;
    for (const wchar_t* item : items) array.Add(item);
    return array;
  }
};

TEST_F(PathText, SplitsIntoFolderAndName) {
  struct Case {
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* name;
  } cases[] = {
      {L"D:\\a\\b.txt", L"D:\\a\\", L"b.txt"},
      {L"D:/a/b.txt", L"D:/a\\", L"b.txt"},
      {L"D:\\a/b\\c.txt", L"D:\\a/b\\", L"c.txt"},
      {L"D:\\a\\", L"D:\\a\\", L""},
      {L"b.txt", L"", L"b.txt"},
      {L"\\b.txt", L"", L"\\b.txt"},  // a separator at position 0 splits nothing
      {L"", L"", L""},
      {L"lib://Bolts/M6/Bolt.vhp", L"D:\\Libraries\\Bolts\\M6\\", L"Bolt.vhp"},
      {L"lib://Nuts/Nut.vhp", L"(kept)", L"(kept)"},  // the store cannot split it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    // The marker shows whether the outputs were written, which they are not for a library that is
    // not mapped.
    CString folder = L"(kept)", name = L"(kept)";
    QLxStrUtils::SplitFullFilePath(c.path, folder, name);
    EXPECT_EQ(folder, c.folder);
    EXPECT_EQ(name, c.name);
    // The two helpers below return their result and have no earlier text to keep, so the marker
    // cannot be their expected value.
    if (std::wstring(c.folder) == L"(kept)") continue;
    EXPECT_EQ(QLxStrUtils::GetImportLocation(c.path), c.folder);
    EXPECT_EQ(QLxStrUtils::ExtractRootName(c.path), c.name);
  }
}

// Adding turns a final slash into a backslash instead of appending one, and removing takes off a
// single separator, so two backslashes become one. RemoveSlash works on the front and strips every
// leading separator of either kind.
TEST_F(PathText, TrailingAndLeadingSeparators) {
  struct Case {
    const wchar_t* path;
    const wchar_t* added;
    const wchar_t* removed;
    const wchar_t* noLeading;
  } cases[] = {
      {L"", L"", L"", L""},
      {L"D:/a/", L"D:/a\\", L"D:/a", L"D:/a/"},
      {L"D:\\a\\", L"D:\\a\\", L"D:\\a", L"D:\\a\\"},
      {L"D:\\a", L"D:\\a\\", L"D:\\a", L"D:\\a"},
      {L"\\\\", L"\\\\", L"\\", L""},
      {L"\\/\\a\\b", L"\\/\\a\\b\\", L"\\/\\a\\b", L"a\\b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(QLxStrUtils::AddTrailingBackslash(CString(c.path)), c.added);
    EXPECT_EQ(QLxStrUtils::AddTrailingBackslash(std::wstring(c.path)), c.added);
    EXPECT_EQ(QLxStrUtils::RemoveTrailingBackslash(c.path), c.removed);
    CString text = c.path;
    QLxStrUtils::RemoveSlash(text);
    EXPECT_EQ(text, c.noLeading);
  }
}

// The text before the first separator becomes the part, stripped of blanks and dots at its ends,
// and the text after it becomes the rest. For " ..a b.. /c" that gives "a b" and "c". A leading
// separator gives an empty part.
TEST_F(PathText, SplitRightStringTakesTheFirstComponent) {
  struct Case {
    const wchar_t* rest;
    const wchar_t* part;
    const wchar_t* restAfter;
  } cases[] = {
      {L"", L"", L""},
      {L"D:\\temp\\", L"D:", L"temp\\"},
      {L"\\temp\\", L"", L"temp\\"},
      {L" ..a b.. /c", L"a b", L"c"},
      {L"a/b\\c", L"a", L"b\\c"},
      {L"a\\b/c", L"a", L"b/c"},
      {L"...\\x", L"", L"x"},
      {L"abc", L"", L"bc"},  // no separator: nothing taken, the first character dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    // The part starts with old text to show that an empty result overwrites it.
    CString rest = c.rest, part = L"old";
    QLxStrUtils::SplitRightString(rest, part);
    EXPECT_EQ(part, c.part);
    EXPECT_EQ(rest, c.restAfter);
  }
}

// With an empty list the helper judges by the form of the ending, so stpz counts and jt_old does
// not. With a list only its entries count, in any letter case, and only at the end of the name.
// Only the last extension is cut: part.rev2.step becomes part.rev2.
TEST_F(PathText, ExtensionsWithAndWithoutAList) {
  CStringArray none;
  CStringArray step = list({L"step", L"igs"});
  struct Case {
    const wchar_t* name;
    // A reference, so the arrays declared above must outlive the table.
    const CStringArray& extensions;
    bool has;
    const wchar_t* trimmed;  // trimFileNameExtension
  } cases[] = {
      {L"model.stpz", none, true, L"model"},
      {L"model.jt_old", none, false, L"model.jt_old"},
      {L"part.rev2.step", none, true, L"part.rev2"},
      {L".cfg", none, true, L".cfg"},  // a dot at position 0 is never cut
      {L"a.", none, true, L"a"},
      {L"noext", none, false, L"noext"},
      {L"D:\\a.b\\c", none, false, L"D:\\a.b\\c"},
      {L"D:/a.b/c", none, false, L"D:/a.b/c"},
      {L"a.STEP", step, true, L"a"},
      {L"a.Igs", step, true, L"a"},
      {L"a.stp", step, false, L"a.stp"},
      {L"a.step.bak", step, false, L"a.step.bak"},
      {L"", none, false, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(QLxStrUtils::HasFileNameExtension(c.name, c.extensions), c.has);
    EXPECT_EQ(QLxStrUtils::trimFileNameExtension(c.name, c.extensions), c.trimmed);
  }
  // Unlike the helper above, this one cuts at the last dot even when that dot belongs to a folder
  // name, so D:\a.b\c becomes D:\a. A leading dot is left alone here too.
  EXPECT_EQ(QLxStrUtils::TrimFileNameExt(L"D:\\a.b\\c"), L"D:\\a");
  EXPECT_EQ(QLxStrUtils::TrimFileNameExt(L".cfg"), L".cfg");
}

// The kind is found by searching for the extension text in any letter case, not by comparing the
// end, so x.vhax counts as an assembly. A first match at position 0 does not count. Every assembly
// is a component too, but a .vhp file is only a component. A full path needs a separator after the
// drive colon.
TEST_F(PathText, KindsOfPathAndSamePath) {
  struct Case {
    const wchar_t* path;
    bool assembly, component, full;
  } cases[] = {
      {L"D:\\x.vha", true, true, true},
      {L"D:\\x.VHP", false, true, true},
      {L"D:/x.Vha", true, true, true},
      {L"D:x.vha", true, true, false},
      {L".vha", false, false, false},
      {L".vha\\x.vha", false, false, false},  // the first occurrence counts
      {L"D:\\x.vhax", true, true, true},
      {L"D:\\x.step", false, false, true},
      {L"", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(QLxStrUtils::IsAssembly(c.path), c.assembly);
    EXPECT_EQ(QLxStrUtils::IsVarnholtComponent(c.path), c.component);
    EXPECT_EQ(QLxStrUtils::IsFullPath(c.path), c.full);
  }
  // One trailing separator of either kind is ignored, but a second one or a different letter case
  // makes the paths differ.
  EXPECT_TRUE(QLxStrUtils::IsSamePath(L"D:\\a\\", L"D:\\a"));
  EXPECT_TRUE(QLxStrUtils::IsSamePath(L"D:\\a/", L"D:\\a"));
  EXPECT_FALSE(QLxStrUtils::IsSamePath(L"D:\\a", L"d:\\a"));
  EXPECT_FALSE(QLxStrUtils::IsSamePath(L"D:\\a\\\\", L"D:\\a"));
}

TEST_F(PathText, DestinationsAndWorkspace) {
  CString part, assembly;
  // The assembly folder is passed before the component folder, while the outputs come in the
  // opposite order. The listed extension is replaced by .vhp or .vha, and the slash after parts
  // does not lead to a doubled separator.
  QLxStrUtils::ConstructDestinationFilePaths(L"D:\\in\\bolt.step", L"E:\\asm", L"E:\\parts/", part,
                                             assembly, list({L"step"}));
  EXPECT_EQ(part, L"E:\\parts\\bolt.vhp");
  EXPECT_EQ(assembly, L"E:\\asm\\bolt.vha");
  // The ending .jt_old is not recognised as an extension, so it stays in the name and .vhp is
  // added behind it.
  QLxStrUtils::ConstructDestinationFilePaths(L"D:\\in\\bolt.jt_old", L"E:\\asm", L"E:\\parts", part,
                                             assembly, CStringArray());
  EXPECT_EQ(part, L"E:\\parts\\bolt.jt_old.vhp");
  // The folder and the file name are joined as they are, so a caller must supply the separator:
  // E:\x gives E:\xbolt.step.
  EXPECT_EQ(QLxStrUtils::GenerateFullFilePath(L"D:\\in\\bolt.step", L"E:\\x"), L"E:\\xbolt.step");

  struct Case {
    const wchar_t* workspace;
    const wchar_t* expected;
  } cases[] = {
      {L"", L"D:\\in\\"},
      {L" \t ", L"D:\\in\\"},
      {L"  W:\\ws  ", L"W:\\ws\\"},
      {L"W:/ws/", L"W:/ws\\"},
  };
  // A workspace that is empty after trimming blanks and tabs falls back to the folder of the
  // source file. Otherwise the trimmed workspace is used, with a closing backslash.
  for (const Case& c : cases) {
    standin::SetWorkspace(c.workspace);
    EXPECT_EQ(QLxStrUtils::GetWorkspacePath(L"D:\\in\\bolt.step"), c.expected) << c.workspace;
  }
}

// Each bad character, the tab included, is replaced by one underscore, so the length stays the
// same. Blanks, brackets, punctuation such as + and ; and accented letters remain.
TEST_F(PathText, BadTitleCharactersBecomeUnderscores) {
  struct Case {
    const wchar_t* title;
    const wchar_t* replaced;
  } cases[] = {
      {L"a<b>c:d\\e/f*g?h|i\"j\tk", L"a_b_c_d_e_f_g_h_i_j_k"},
      {L"part name+1;[x]=,\u00E9.vhp", L"part name+1;[x]=,\u00E9.vhp"},
      {L"", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(QLxStrUtils::Replace_Bad_Title_Chars(c.title), c.replaced);
}

// D: and \\Server\Share map into a scratch folder (share\dir exists).
class DirectoryCheck : public PathText {
 protected:
  void SetUp() override {
    PathText::SetUp();
    ASSERT_FALSE(scratch.Path().empty());
    standin::MapDrive(L'D', scratch.Path());
    scratch.MakeFolder("share/dir");
    ASSERT_TRUE(standin::MapShare(L"\\\\Server\\Share", scratch.PathOf("share")));
  }
  ScratchFolder scratch;
};

TEST_F(DirectoryCheck, ValidDirectoriesTakeTheirNormalForm) {
  // The prefix has 3 characters and the filler 257, exactly 260 together. That length still
  // passes, although the added backslash makes the result 261; one more letter in the input is
  // rejected.
  const std::wstring longest = L"D:\\" + std::wstring(257, L'a');  // 260 characters
  struct Case {
    std::wstring directory;
    bool invalid;
    std::wstring normal;  // what a valid directory becomes
  } cases[] = {
      {L"  D:\\\\temp\\\\  ", false, L"D:\\temp\\"},
      {L"D:\\", false, L"D:\\"},
      {L"d:/a/b", false, L"d:\\a\\b\\"},
      {L"D:\\ .x. \\..\\y..", false, L"D:\\x\\y\\"},  // blanks and dots of components go
      {longest, false, longest + L"\\"},
      {longest + L"a", true, L""},
      {L"\\\\Server\\Share\\\\dir", false, L"\\\\Server\\Share\\dir"},
      {L"\\\\\\Server\\share", false, L"\\\\Server\\share"},
      {L"\\\\Server\\Share\\missing", false, L"\\\\Server\\Share\\missing"},
      {L"\\\\Other\\Share", true, L""},
      {L"\\\\Server", true, L""},
      {L"\\\\Server\\Share\\a?b", true, L""},
      {L"//Server/Share", true, L""},  // relative to the shell
      {L"D:", true, L""},
      {L"Q:\\temp", true, L""},  // drive not mapped
      {L"temp\\x", true, L""},
      {L"\\temp", true, L""},
      {L"", true, L""},
      {L" \t", true, L""},
      {L"\\\\", true, L""},
      {L"/", true, L""},
  };
  // The directory is rewritten only when it is valid; a rejected one must come back unchanged.
  // Drive paths gain a closing backslash and share paths do not. The server and share must be
  // mapped, but a missing folder below them is accepted.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    CString directory = c.directory;
    EXPECT_EQ(QLxStrUtils::DirectoryIsInvalid(directory), c.invalid);
    EXPECT_EQ(directory.str(), c.invalid ? c.directory : c.normal);
  }
  // The colon is in the list too, since it is allowed only right after the drive letter; here each
  // character sits inside a component.
  for (wchar_t bad : std::wstring(L":*?\"<>|")) {
    CString directory = std::wstring(L"D:\\a") + bad + L"b";
    EXPECT_TRUE(QLxStrUtils::DirectoryIsInvalid(directory)) << static_cast<char>(bad);
  }
}

}  // namespace
