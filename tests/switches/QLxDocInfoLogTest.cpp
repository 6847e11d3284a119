// The document-id log of a replayed transcript. Which form QLxVrnUtils writes is
// fixed by "DocInfoLogForTF" when first used, so each suite runs in a process
// of its own with the variable set up for it (Switches.cmake): "0" the
// transcript request, "1" the ".log" file, anything else neither.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "document/QLxDocInfo.h"
#include "document/QLxVrnUtils.h"
#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/win/CodePage.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/YKxResultCodes.h"
#include "platform/zox/ZOxUtil.h"
#include "support/ScratchFolder.h"

namespace {

bool switchIs(const wchar_t* value) { return ZOxUtil::EnvVarExistsAndEquals(L"DocInfoLogForTF", value); }

// A replayed transcript C:\run\replay.txt, last executed line 12.
class DocInfoLog : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    // A fatal failure here ends SetUp and keeps the test body from running, so no drive is mapped
    // to an empty path.
    ASSERT_FALSE(scratch.Path().empty());
    scratch.MakeFolder("run");
    standin::MapDrive(L'C', scratch.Path());
    standin::SetLatestReplayedTranscriptFileName(L"C:\\run\\replay.txt");
    standin::SetLastExecutedLineNumber(12);
  }
  void TearDown() override { standin::Reset(); }

  std::string log() const { return scratch.Read("run/replay.log"); }
  bool logExists() const { return std::filesystem::exists(scratch.PathOf("run/replay.log")); }

  // What one block holds for the argument pairs given.
  static std::string block(LONG line, const std::string& pairs) {
    return "Insert_Num=" + std::to_string(line) + "\r\nVarnholt.Execute(\"DocIdToDocPath\",\"" + pairs +
           "AllowRetry=0;AllowIgnore=0;\")\r\n";
  }

  ScratchFolder scratch;
  // Not const, since the writers take vectors of QLxDocInfo*.
  QLxDocInfo a{L"A", L"B"};
  // The backslashes tell the two forms apart: the transcript request doubles them, the log keeps
  // them single.
  QLxDocInfo part{L"17", L"C:\\out\\Bracket.vhp"};
};

using DocInfoLogTranscriptRequest = DocInfoLog;
using DocInfoLogFile = DocInfoLog;
using DocInfoLogNeither = DocInfoLog;

// --- "0": the transcript request ---------------------------------------------------

TEST_F(DocInfoLogTranscriptRequest, PutsADocIdAndDocPathPerRecordInOrder) {
  ASSERT_TRUE(switchIs(L"0")) << "run through ctest";
  struct Case {
    const char* what;
    std::vector<QLxDocInfo*> docs;
    std::vector<std::wstring> lines;
  };
  // A request is one line however many records it holds: the two records of the first case give
  // two DocID/DocPath pairs on the same line, and a null adds nothing.
  const Case cases[] = {
      {"two records, nulls skipped",
       {nullptr, &a, nullptr, &part},
       {L"@\"DocIdToDocPath\" \"DocID\":s=\"A\" \"DocPath\":s=\"B\" \"DocID\":s=\"17\" "
        L"\"DocPath\":s=\"C:\\\\out\\\\Bracket.vhp\""}},
      {"only nulls: the request without arguments", {nullptr}, {L"@\"DocIdToDocPath\""}},
      {"empty vector: nothing", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the written lines, so that each case is compared with its own output alone.
    standin::Reset();
    EXPECT_TRUE(QLxVrnUtils::WriteDocumentInfoIntoTF(c.docs).IsSuccess());
    EXPECT_EQ(standin::WrittenTranscriptLines(), c.lines);
  }
}

TEST_F(DocInfoLogTranscriptRequest, TheFirstFailingStepEndsTheRequestAndIsReturned) {
  ASSERT_TRUE(switchIs(L"0")) << "run through ctest";
  // Listed in the order the request makes the calls; the check on pending failures below relies on
  // it.
  const std::vector<std::string> steps = {"YKxTranscriptMgr::BeginAppRequest", "YKxTranscriptMgr::PutAppRequestName",
                                          "YKxTranscriptMgr::PutString", "YKxTranscriptMgr::EndAppRequest",
                                          "YKxTranscriptMgr::WriteLine"};
  for (std::size_t failing = 0; failing < steps.size(); ++failing) {
    SCOPED_TRACE(steps[failing]);
    standin::Reset();
    // Drops faults left from before, so that the list taken after the call belongs to this round.
    standin::TakeFailureFaults();
    // Every later step is asked to fail too: still pending afterwards, it never ran.
    for (std::size_t i = failing; i < steps.size(); ++i) standin::FailNext(steps[i]);
    const ZOxResult result = QLxVrnUtils::WriteDocumentInfoIntoTF({&a});
    EXPECT_EQ(result.GetErrorCode(), YKX_E_CALL_FAILED);
    EXPECT_TRUE(standin::WrittenTranscriptLines().empty());
    standin::ClearFailures();
    // A step whose failure was armed but not used is named in these faults. With failing = 2,
    // PutString uses up its failure while EndAppRequest and WriteLine stay pending, so only i = 3
    // and 4 are expected here. The quotes in the search keep a name from matching inside a longer
    // one.
    const std::vector<std::string> faults = standin::TakeFailureFaults();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const bool pending = std::any_of(faults.begin(), faults.end(), [&](const std::string& fault) {
        return fault.find("\"" + steps[i] + "\"") != std::string::npos;
      });
      EXPECT_EQ(pending, i > failing) << steps[i];
    }
  }
}

TEST_F(DocInfoLogTranscriptRequest, WithoutATranscriptManagerIsAnUnexpectedFailure) {
  ASSERT_TRUE(switchIs(L"0")) << "run through ctest";
  standin::SetTranscriptMgrAvailable(false);
  // E_UNEXPECTED is a signed HRESULT, so it is cast to the unsigned type of the error code.
  EXPECT_EQ(QLxVrnUtils::WriteDocumentInfoIntoTF({&a}).GetErrorCode(), static_cast<DWORD>(E_UNEXPECTED));
  // An empty vector succeeds even here: it has nothing to write and does not need the manager.
  EXPECT_TRUE(QLxVrnUtils::WriteDocumentInfoIntoTF({}).IsSuccess());
}

TEST_F(DocInfoLogTranscriptRequest, WritesNoLogFileAndKeepsItsChoiceForTheProcess) {
  ASSERT_TRUE(switchIs(L"0")) << "run through ctest";
  // This call, though it writes nothing, is enough to fix the choice at "0".
  QLxVrnUtils::WriteLogInfo({&a});
  EXPECT_FALSE(logExists());

  ASSERT_EQ(setenv("DocInfoLogForTF", "1", 1), 0);
  QLxVrnUtils::WriteLogInfo({&a});
  EXPECT_TRUE(QLxVrnUtils::WriteDocumentInfoIntoTF({&a}).IsSuccess());
  // Put back for the other tests of this process, which check the variable first.
  ASSERT_EQ(setenv("DocInfoLogForTF", "0", 1), 0);
  EXPECT_FALSE(logExists());
  // One line from three calls: the two WriteLogInfo calls add nothing to the transcript either.
  EXPECT_EQ(standin::WrittenTranscriptLines().size(), 1u);
}

// --- "1": the log file --------------------------------------------------------------

TEST_F(DocInfoLogFile, AppendsABlockOfTwoLinesPerCall) {
  ASSERT_TRUE(switchIs(L"1")) << "run through ctest";
  QLxVrnUtils::WriteLogInfo({&a});
  EXPECT_EQ(log(), block(12, "DocID=A;DocPath=B;"));

  // A negative line number is written as it stands, as Insert_Num=-3.
  standin::SetLastExecutedLineNumber(-3);
  QLxVrnUtils::WriteLogInfo({nullptr, &part, nullptr, &a});
  EXPECT_EQ(log(), block(12, "DocID=A;DocPath=B;") +
                       block(-3, "DocID=17;DocPath=C:\\out\\Bracket.vhp;DocID=A;DocPath=B;"));

  QLxVrnUtils::WriteLogInfo({nullptr});
  QLxVrnUtils::WriteLogInfo({});
  EXPECT_EQ(log(), block(12, "DocID=A;DocPath=B;") +
                       block(-3, "DocID=17;DocPath=C:\\out\\Bracket.vhp;DocID=A;DocPath=B;") + block(-3, ""))
      << "only nulls: a block without pairs; an empty vector: nothing";
  EXPECT_TRUE(standin::WrittenTranscriptLines().empty());
}

TEST_F(DocInfoLogFile, NamesTheLogAfterTheTranscriptWithoutItsExtension) {
  ASSERT_TRUE(switchIs(L"1")) << "run through ctest";
  struct Case {
    const wchar_t* transcript;
    const char* log;
  };
  // The four characters include the dot: ".txt" is cut, ".script" with seven is kept. Only the
  // last extension goes, so take.2.vbs becomes take.2.log, and a dot in a folder name, as in
  // run.d, does not cut the path.
  const Case cases[] = {
      {L"C:\\run\\replay.txt", "run/replay.log"},
      {L"C:\\run\\replay", "run/replay.log"},
      {L"C:\\run\\replay.script", "run/replay.script.log"},  // more than four characters: no extension
      {L"C:\\run\\take.2.vbs", "run/take.2.log"},
      {L"C:\\run.d\\replay", "run.d/replay.log"},
  };
  // Made beforehand because the writer creates no folders.
  scratch.MakeFolder("run.d");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    standin::SetLatestReplayedTranscriptFileName(c.transcript);
    QLxVrnUtils::WriteLogInfo({&a});
    EXPECT_EQ(scratch.Read(c.log), block(12, "DocID=A;DocPath=B;"));
    // The first two cases share replay.log and the writer appends, so a file left behind would
    // show two blocks.
    std::filesystem::remove(scratch.PathOf(c.log));
  }
}

TEST_F(DocInfoLogFile, WritesForTranscriptsUpToBuild180040000) {
  ASSERT_TRUE(switchIs(L"1")) << "run through ctest";
  struct Case {
    LONG build;
    bool written;
  };
  // The bound is inclusive: 180040000 still writes and 180040001 does not. A build number of 0
  // counts as below it.
  const Case cases[] = {{0, true}, {179999999, true}, {180040000, true}, {180040001, false}, {200000000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build);
    standin::SetReplayTranscriptBuildNumber(c.build);
    QLxVrnUtils::WriteLogInfo({&a});
    EXPECT_EQ(logExists(), c.written);
    // Does nothing when no file was written; otherwise it keeps this case's log from passing for
    // the next one's.
    std::filesystem::remove(scratch.PathOf("run/replay.log"));
  }
}

TEST_F(DocInfoLogFile, GivesUpQuietlyWhenTheFileDoesNotOpen) {
  ASSERT_TRUE(switchIs(L"1")) << "run through ctest";
  scratch.Write("elsewhere/target.txt", "kept");
  struct Case {
    const char* what;
    const wchar_t* transcript;
    // A plain function pointer, which only a lambda without captures converts to; hence the folder
    // comes in as an argument.
    void (*prepare)(const ScratchFolder&);
  };
  const Case cases[] = {
      {"open fails", L"C:\\run\\replay.txt", [](const ScratchFolder&) { standin::FailNext("_wfopen_s"); }},
      {"drive not mapped", L"Q:\\run\\replay.txt", [](const ScratchFolder&) {}},
      {"no folder", L"C:\\missing\\replay.txt", [](const ScratchFolder&) {}},
      {"no transcript name", L"", [](const ScratchFolder&) {}},
      {"a folder at the log's name", L"C:\\run\\replay.txt",
       [](const ScratchFolder& s) { s.MakeFolder("run/replay.log"); }},
      {"a link at the log's name", L"C:\\run\\replay.txt",
       [](const ScratchFolder& s) {
         std::filesystem::create_symlink(s.PathOf("elsewhere/target.txt"), s.PathOf("run/replay.log"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare(scratch);
    standin::SetLatestReplayedTranscriptFileName(c.transcript);
    EXPECT_NO_THROW(QLxVrnUtils::WriteLogInfo({&a}));
    // symlink_status looks at the link itself. Following it would find target.txt, a regular file,
    // and fail the link case; a plain check for existence would fail for the folder case too.
    EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(scratch.PathOf("run/replay.log"))));
    // Removes a folder with its contents, but of a link only the link, so target.txt is still
    // there for the check after the loop.
    std::filesystem::remove_all(scratch.PathOf("run/replay.log"));
  }
  EXPECT_EQ(scratch.Read("elsewhere/target.txt"), "kept") << "a link is never followed";
  EXPECT_FALSE(std::filesystem::exists(scratch.PathOf("missing")));
}

TEST_F(DocInfoLogFile, LeavesOutRecordsThatWouldChangeTheReplayedCall) {
  ASSERT_TRUE(switchIs(L"1")) << "run through ctest";
  const std::wstring loneSurrogate(1, wchar_t(0xD800));
  struct Case {
    const char* what;
    UINT codePage;
    QLxDocInfo record;
    const char* pair;  // what the record writes; null when it is left out
  };
  // A semicolon, a quote, a carriage return or a line feed in either text leaves the record out,
  // as does a text the code page cannot hold. The id "1;AllowRetry=1" shows why: written as it is,
  // it would put AllowRetry=1 ahead of the fixed AllowRetry=0. Spaces, "=" and empty texts do no
  // harm and are kept.
  const Case cases[] = {
      {"plain", CP_UTF8, {L"9", L"C:\\a b\\x=y.vhp"}, "DocID=9;DocPath=C:\\a b\\x=y.vhp;"},
      {"empty texts", CP_UTF8, {L"", L""}, "DocID=;DocPath=;"},
      {"UTF-8 text", CP_UTF8, {L"caf\u00E9", L"C:\\\u4E2D.vhp"}, "DocID=caf\xC3\xA9;DocPath=C:\\\xE4\xB8\xAD.vhp;"},
      {"Windows-1252 text", CP_WINDOWS_1252, {L"\u20AC", L"C:\\caf\u00E9.vhp"}, "DocID=\x80;DocPath=C:\\caf\xE9.vhp;"},
      {"id adds an argument", CP_UTF8, {L"1;AllowRetry=1", L"C:\\p.vhp"}, nullptr},
      {"path adds an argument", CP_UTF8, {L"1", L"C:\\p.vhp;AllowIgnore=1"}, nullptr},
      {"id ends the argument text", CP_UTF8, {L"1\")", L"C:\\p.vhp"}, nullptr},
      {"path ends the argument text", CP_UTF8, {L"1", L"C:\\p\".vhp"}, nullptr},
      {"id starts a line", CP_UTF8, {L"1\nVarnholt.Quit()", L"C:\\p.vhp"}, nullptr},
      {"path starts a line", CP_UTF8, {L"1", L"C:\\p.vhp\r\nInsert_Num=0"}, nullptr},
      {"id with a carriage return", CP_UTF8, {L"1\r", L"C:\\p.vhp"}, nullptr},
      {"path with a line feed", CP_UTF8, {L"1", L"C:\\p\n.vhp"}, nullptr},
      {"id does not convert to UTF-8", CP_UTF8, {L"1" + loneSurrogate, L"C:\\p.vhp"}, nullptr},
      {"path does not convert to UTF-8", CP_UTF8, {L"1", L"C:\\p" + loneSurrogate}, nullptr},
      {"id does not convert to Windows-1252", CP_WINDOWS_1252, {L"\u4E2D", L"C:\\p.vhp"}, nullptr},
      {"path does not convert to Windows-1252", CP_WINDOWS_1252, {L"1", L"C:\\?\u4E2D.vhp"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    standin::SetThreadCodePage(c.codePage);
    // A copy, since the cases are const and the writer takes pointers to non-const records.
    QLxDocInfo record = c.record;
    // The neighbours show that a bad record goes as a whole, without leaving half a pair, and that
    // those before and after it are still written.
    QLxVrnUtils::WriteLogInfo({&a, &record, &part});
    const std::string expected = std::string("DocID=A;DocPath=B;") + (c.pair ? c.pair : "") +
                                 "DocID=17;DocPath=C:\\out\\Bracket.vhp;";
    EXPECT_EQ(log(), block(12, expected));
    std::filesystem::remove(scratch.PathOf("run/replay.log"));
  }
}

TEST_F(DocInfoLogFile, KeepsItsChoiceForTheProcess) {
  ASSERT_TRUE(switchIs(L"1")) << "run through ctest";
  QLxVrnUtils::WriteLogInfo({&a});
  ASSERT_EQ(setenv("DocInfoLogForTF", "0", 1), 0);
  // Reports success although it writes nothing: a request that is not chosen is no error.
  EXPECT_TRUE(QLxVrnUtils::WriteDocumentInfoIntoTF({&a}).IsSuccess());
  QLxVrnUtils::WriteLogInfo({&a});
  ASSERT_EQ(setenv("DocInfoLogForTF", "1", 1), 0);
  EXPECT_TRUE(standin::WrittenTranscriptLines().empty());
  // Two blocks: the second call still went to the file while the variable read "0".
  EXPECT_EQ(log(), block(12, "DocID=A;DocPath=B;") + block(12, "DocID=A;DocPath=B;"));
}

// --- any other value, or none: neither -----------------------------------------------

TEST_F(DocInfoLogNeither, WritesNeitherForm) {
  // Holds for an undefined variable as well as for any value other than these two.
  ASSERT_FALSE(switchIs(L"0") || switchIs(L"1")) << "run through ctest";
  EXPECT_TRUE(QLxVrnUtils::WriteDocumentInfoIntoTF({&a, &part}).IsSuccess());
  QLxVrnUtils::WriteLogInfo({&a, &part});
  EXPECT_TRUE(standin::WrittenTranscriptLines().empty());
  EXPECT_FALSE(logExists());
}

}  // namespace
