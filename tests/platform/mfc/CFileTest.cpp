/*
 * Checks opening, reading and writing files through Windows paths that are mapped to a scratch
 * folder. Successful opens are judged by the bytes left on disk, and failed ones by the cause in
 * the thrown exception, which a shared helper collects. The fixture maps the drive and writes the
 * sample file afresh for each test, so a test may change or empty it.
 */
#include "platform/mfc/CFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "tests/support/ScratchFolder.h"

namespace {

// D: maps to a scratch folder holding Parts\Bolt.vhp ("bolt").
class FileOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    ASSERT_FALSE(scratch.Path().empty());
    standin::MapDrive(L'D', scratch.Path());
    scratch.Write("Parts/Bolt.vhp", "bolt");
  }
  void TearDown() override { standin::Reset(); }

  // The cause of the exception the constructor throws, or -1 when it opens.
  static int causeOfOpening(const wchar_t* path, UINT flags) {
    try {
      CFile file(path, flags);
      return -1;
    } catch (CFileException* error) {
      // The cause is copied first, because Delete ends the life of the exception. MFC exceptions
      // are thrown as pointers, and the catcher has to release them this way.
      int cause = error->m_cause;
      EXPECT_EQ(error->m_strFileName, path ? path : L"");
      error->Delete();
      return cause;
    }
  }

  ScratchFolder scratch;
};

TEST_F(FileOpen, WritesReadsAndTruncatesOnlyWhenAsked) {
  {
    // Without modeNoTruncate the old content would not survive the open. Here the four bytes stay,
    // and writing "B" replaces just the first, turning "bolt" into "Bolt".
    CFile file(L"D:\\Parts\\Bolt.vhp", CFile::modeWrite | CFile::modeNoTruncate);
    EXPECT_EQ(file.GetLength(), 4u);
    file.Write("B", 1);
  }
  EXPECT_EQ(scratch.Read("Parts/Bolt.vhp"), "Bolt");
  {
    // With modeNoTruncate, modeCreate opens an existing file and keeps its content.
    CFile file(L"D:\\Parts\\Bolt.vhp", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeRead);
    // The zeroed buffer supplies the NUL, as Read stores only the 4 bytes that exist out of the 8
    // asked for.
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 4u);
    EXPECT_EQ(std::string(buffer), "Bolt");
  }
  {
    CFile file(L"D:\\Parts\\New.vhp", CFile::modeCreate | CFile::modeWrite);
    file.Write("new", 3);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
  }
  EXPECT_EQ(scratch.Read("Parts/New.vhp"), "new");
  { CFile file(L"D:\\Parts\\Bolt.vhp", CFile::modeCreate | CFile::modeWrite); }
  // modeCreate alone empties an existing file on opening, even if nothing is written.
  EXPECT_EQ(scratch.Read("Parts/Bolt.vhp"), "");
}

TEST_F(FileOpen, FailuresThrowTheCauseWindowsGives) {
  scratch.MakeFolder("Folder");
  ASSERT_EQ(symlink(scratch.PathOf("Parts/Bolt.vhp").c_str(), scratch.PathOf("Link.vhp").c_str()), 0);
  // A missing file in an existing folder gives fileNotFound, while a missing folder, an unmapped
  // drive, a wildcard or an empty path gives badPath. Folders and writing through a link give
  // accessDenied.
  struct Case {
    const wchar_t* path;
    UINT flags;
    int cause;
  } cases[] = {
      {L"D:\\Parts\\Nut.vhp", CFile::modeRead, CFileException::fileNotFound},
      {L"D:\\Missing\\Nut.vhp", CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
      {L"Q:\\Parts\\Bolt.vhp", CFile::modeRead, CFileException::badPath},  // drive not mapped
      {L"D:\\Parts\\Bo*t.vhp", CFile::modeRead, CFileException::badPath},
      {L"", CFile::modeRead, CFileException::badPath},
      {L"D:\\Folder", CFile::modeRead, CFileException::accessDenied},
      {L"D:\\Folder", CFile::modeWrite, CFileException::accessDenied},
      {L"D:\\Link.vhp", CFile::modeWrite | CFile::modeNoTruncate, CFileException::accessDenied},
      {L"D:\\Link.vhp", CFile::modeCreate | CFile::modeWrite, CFileException::accessDenied},
      {L"D:\\Link.vhp", CFile::modeRead, -1},  // reading follows the link
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(causeOfOpening(c.path, c.flags), c.cause);
  }
  EXPECT_EQ(scratch.Read("Parts/Bolt.vhp"), "bolt");  // never written through the link
}

TEST_F(FileOpen, AFileHeldByAnotherProcessIsASharingViolationAndStaysIntact) {
  ASSERT_TRUE(standin::HoldFileOpen(L"D:\\Parts\\Bolt.vhp"));
  // Neither reading nor shareDenyNone gets past the other holder. The modeCreate case matters
  // most: the open must be refused before the file is emptied, which the read below confirms.
  for (UINT flags : {UINT{CFile::modeRead}, UINT{CFile::modeWrite | CFile::shareDenyNone},
                     UINT{CFile::modeCreate | CFile::modeWrite}})
    EXPECT_EQ(causeOfOpening(L"D:\\Parts\\Bolt.vhp", flags), CFileException::sharingViolation);
  EXPECT_EQ(scratch.Read("Parts/Bolt.vhp"), "bolt");

  CFile file;
  CFileException error;
  // This form reports through the return value and the caller's exception object instead of
  // throwing.
  EXPECT_FALSE(file.Open(L"D:\\Parts\\Bolt.vhp", CFile::modeWrite, &error));
  EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
  // 32 is the Windows code for a sharing violation, kept beside the MFC cause.
  EXPECT_EQ(error.m_lOsError, 32);
  error.Delete();  // safe on an exception that is not on the heap

  standin::ReleaseHeldFiles();
  EXPECT_EQ(causeOfOpening(L"D:\\Parts\\Bolt.vhp", CFile::modeWrite), -1);
}

TEST_F(FileOpen, ATestCanMakeTheNextOpenFail) {
  standin::FailNext("CFile::Open");
  // The injected failure gives genericException and hits one open; the same open then works.
  EXPECT_EQ(causeOfOpening(L"D:\\Parts\\Bolt.vhp", CFile::modeRead), CFileException::genericException);
  EXPECT_EQ(causeOfOpening(L"D:\\Parts\\Bolt.vhp", CFile::modeRead), -1);
}

}  // namespace
