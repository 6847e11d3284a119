// Saving the report: the localised stylesheet made from the installed
// template, the HTML written through it, and every way a save can fail.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"
#include "platform/standin/MsxmlControls.h"
#include "platform/win/CodePage.h"
#include "platform/zox/ZOx.h"
#include "support/ReadOnlyFolder.h"
#include "ReportFixture.h"
#include "ReportRun.h"
#include "ReportTestAccess.h"
#include "support/ForkedChild.h"

extern char** environ;

namespace {

using Access = QLxTransReportBaseTestAccess;

// UTF-8 of wide text.
std::string utf8(const std::wstring& text) {
  int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(bytes > 0 ? bytes : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), bytes, nullptr, nullptr);
  out.pop_back();
  return out;
}

// What the HTML must show of a message: its text and its entity id, escaped
// as the page writes text.
std::vector<std::string> shownParts(const QLxBaseMsg& message) {
  std::wstring text;
  message.GetErrString(text);
  auto escape = [](std::string s) {
    std::string out;
    for (char c : s) out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    return out;
  };
  return {escape(utf8(text)), escape(message.GetEntityId())};
}

// Runs a program with arguments (no shell); its exit status, -1 when it did
// not run or ended by a signal.
int runProgram(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

class ReportSave : public ReportFixture {
 protected:
  static constexpr const wchar_t* kReports = L"A:\\Reports";
  static constexpr const char* kHtml = "Reports/Bracket.htm";

  bool saveRun(const std::wstring& folder = kReports) {
    ReportRun run(folder);
    return Access::EndReport(*run.report);
  }
};

TEST_F(ReportSave, TheHtmlShowsEveryRecordedMessageFileAndOption) {
  InstallTemplate();
  ReportRun run(kReports);
  ASSERT_TRUE(Access::EndReport(*run.report)) << standin::LastMsxmlError();
  EXPECT_EQ(run.report->GetHTMLReportFilename(), L"A:\\Reports\\Bracket.htm");
  const std::string html = scratch.Read(kHtml);
  ASSERT_EQ(html.rfind("<!DOCTYPE html", 0), 0u) << html.substr(0, 200);
  EXPECT_NE(html.find("<html"), std::string::npos);
  EXPECT_NE(html.find("</html>"), std::string::npos);

  for (const ReportRun::Shown& s : ReportRun::Messages(false)) {
    for (const std::string& part : shownParts(s.message))
      EXPECT_EQ(html.find(part) != std::string::npos, s.shown) << part;
  }
  // Nothing from the tree becomes markup.
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_NE(html.find("Thread &lt;M8&gt; dropped"), std::string::npos);

  const char* shownTexts[] = {
      // files
      "D:\\In\\Bracket.stp", "D:\\Out\\Bracket.vhp", "D:\\Out\\Plate.vha", "D:\\Out\\Sheet.vdw", ">Bracket<",
      ">Plate<", ">Sheet<",
      // options and Input texts
      ">Solids<", ">Meshes<", ">Graphical PMI<", ">Multi-Body Part<", ">Stitched Surfaces<", ">Not Associative<",
      ">High<", ">Part Colors<", ">No<", "KernelX 5", "Millimeter", "R. Quist", "15000",
      // the run
      "Friday, March 14, 2025", "9:05 AM"};
  for (const char* text : shownTexts) EXPECT_NE(html.find(text), std::string::npos) << text;
  // Captions come from the caption map.
  EXPECT_NE(html.find(utf8(ZOx::LoadZOxMessage(0x604A0242))), std::string::npos);
}

TEST_F(ReportSave, TheReferenceProcessorGivesTheSameHtml) {
  InstallTemplate();
  ReportRun run(kReports);
  ASSERT_TRUE(Access::EndReport(*run.report)) << standin::LastMsxmlError();

  // The stylesheet with the tree inside, as the save builds it, written out
  // and given to xsltproc as stylesheet and input alike.
  NQxXmlElement stylesheet;
  ASSERT_TRUE(stylesheet.load(L"A:\\" + std::wstring(L"AppData\\Translation\\TranslationReport.ver1.xsl")));
  auto data = stylesheet.find(L"TranslationData:data");
  ASSERT_NE(data, stylesheet.end());
  data->push_back(Access::Root(*run.report));
  ASSERT_TRUE(stylesheet.save(L"A:\\Reports\\with-tree.xsl"));
  const std::string withTree = scratch.PathOf("Reports/with-tree.xsl");
  const std::string out = scratch.PathOf("Reports/xsltproc.htm");
  ASSERT_EQ(runProgram({"/usr/bin/xsltproc", "--nonet", "-o", out, withTree, withTree}), 0);
  EXPECT_EQ(scratch.Read("Reports/xsltproc.htm"), scratch.Read(kHtml));
}

// A large run: the stylesheet with its tree is past the 32 MiB that documents
// from outside may have, and the report is still written whole.
TEST_F(ReportSave, AReportLargerThanTheCapOnOutsideDocumentsIsWritten) {
  InstallTemplate();
  ReportRun run(kReports);
  std::list<QLxBaseMsg> many;
  constexpr int kMessages = 350000;
  for (int m = 0; m < kMessages; ++m)
    many.push_back(ReportRun::kernel(1 + m % 3, 2 + m % 10, ("Face" + std::to_string(m)).c_str()));
  run.report->AddTranslationResults(L"D:\\Out\\Large.vhp", many);
  run.report->SetOutputFile(L"Large", L"D:\\Out\\Large.vhp", QLxTransReportBase::kPartOutput);
  ASSERT_TRUE(Access::EndReport(*run.report)) << standin::LastMsxmlError();
  const std::string html = scratch.Read(kHtml);
  EXPECT_NE(html.find(">Face0<"), std::string::npos);
  EXPECT_NE(html.find(">Face" + std::to_string(kMessages - 1) + "<"), std::string::npos);
  EXPECT_NE(html.find("</html>"), std::string::npos);
}

TEST_F(ReportSave, TheStylesheetIsMadeOnceAndReused) {
  InstallTemplate();
  ASSERT_TRUE(saveRun());
  ASSERT_TRUE(scratch.Exists(kStylesheet));
  const std::string made = scratch.Read(kStylesheet);
  EXPECT_EQ(made.find("use-string-resource="), std::string::npos);
  EXPECT_NE(made.find(utf8(ZOx::LoadZOxMessage(0x604A0213))), std::string::npos);

  // The existing stylesheet is used as it is, and the template not read.
  scratch.Write(kStylesheet, std::string(made).insert(made.find("<xsl:output"), "<!-- kept -->"));
  std::filesystem::remove(scratch.PathOf(kTemplate));
  ASSERT_TRUE(saveRun());
  EXPECT_NE(scratch.Read(kStylesheet).find("<!-- kept -->"), std::string::npos);
  EXPECT_FALSE(scratch.Exists("Temp/TranslationReport.ver1.xsl"));
}

TEST_F(ReportSave, AnUnwritableOutputFolderFallsBackToTheTemporaryFolderOnEverySave) {
  InstallTemplate();
  // A file where the output folder should be: nobody can write there.
  std::filesystem::remove_all(scratch.PathOf("AppData/Translation"));
  scratch.Write("AppData/Translation", "not a folder");
  ASSERT_TRUE(saveRun());
  EXPECT_TRUE(scratch.Exists(kHtml));
  ASSERT_TRUE(scratch.Exists("Temp/TranslationReport.ver1.xsl"));

  // Made again from the template on the next save.
  const std::string tpl = scratch.Read(kTemplate);
  scratch.Write(kTemplate, std::string(tpl).insert(tpl.find("<xsl:output"), "<!-- second -->"));
  std::filesystem::remove(scratch.PathOf(kHtml));
  ASSERT_TRUE(saveRun());
  EXPECT_TRUE(scratch.Exists(kHtml));
  EXPECT_NE(scratch.Read("Temp/TranslationReport.ver1.xsl").find("<!-- second -->"), std::string::npos);
}

TEST_F(ReportSave, WithoutATemplateThereIsNoStylesheetAndNoReport) {
  QLxTransReportBase report;
  EXPECT_EQ(report.CreateXslTranslationFile(), L"");
  ReportRun run(kReports);
  EXPECT_FALSE(Access::EndReport(*run.report));
  EXPECT_EQ(run.report->GetHTMLReportFilename(), L"");
  EXPECT_FALSE(scratch.Exists(kHtml));
  EXPECT_FALSE(scratch.Exists(kStylesheet));

  // A template that does not load gives no stylesheet either: a broken one
  // would be reused by every later report.
  scratch.Write(kTemplate, "<xsl:stylesheet");
  EXPECT_EQ(report.CreateXslTranslationFile(), L"");
  EXPECT_FALSE(scratch.Exists(kStylesheet));
}

TEST_F(ReportSave, AMissingOrReadOnlyReportFolderWritesNothing) {
  InstallTemplate();
  EXPECT_FALSE(saveRun(L"A:\\NoSuchFolder"));
  EXPECT_FALSE(scratch.Exists("NoSuchFolder"));
  {
    ReadOnlyFolder readOnly(scratch.PathOf("Reports"));
    ReportRun run(kReports);
    EXPECT_FALSE(run.report->Save());
    EXPECT_FALSE(Access::EndReport(*run.report));
    EXPECT_EQ(run.report->GetHTMLReportFilename(), L"");
  }
  EXPECT_FALSE(scratch.Exists(kHtml));
}

TEST_F(ReportSave, TransformAndDocumentFailuresAnswerFalseAndNeverThrow) {
  InstallTemplate();
  ASSERT_TRUE(saveRun());  // the stylesheet exists from here on
  std::filesystem::remove(scratch.PathOf(kHtml));
  const std::string stylesheet = scratch.Read(kStylesheet);

  struct Case {
    const char* what;
    const char* failure;      // a stand-in call made to fail, or null
    const char* replacement;  // the localised stylesheet's new content, or null
  };
  const Case cases[] = {
      {"the transform fails", "IXSLProcessor::transform", nullptr},
      {"the stylesheet does not load", "IXMLDOMDocument::load", nullptr},
      {"the stylesheet with the tree does not parse", "IXMLDOMDocument::loadXML", nullptr},
      {"no processor can be made", "CoCreateInstance", nullptr},
      {"no stream for the output", "CreateStreamOnHGlobal", nullptr},
      {"the stylesheet is no stylesheet", nullptr, "<html/>"},
      {"the stylesheet is no XML", nullptr, "<xsl:stylesheet"},
  };
  const long long liveObjects = standin::LiveComObjects();
  for (const Case& c : cases) {
    if (c.replacement) scratch.Write(kStylesheet, c.replacement);
    if (c.failure) standin::FailNext(c.failure);
    ReportRun run(kReports);
    bool saved = true;
    EXPECT_NO_THROW(saved = run.report->DoSave()) << c.what;
    EXPECT_FALSE(saved) << c.what;
    EXPECT_FALSE(scratch.Exists(kHtml)) << c.what;
    EXPECT_EQ(standin::LiveComObjects(), liveObjects) << c.what;
    standin::ClearFailures();
    scratch.Write(kStylesheet, stylesheet);
  }

  // An element a derived report adds with text that XML cannot carry makes the
  // element class throw: Save answers false.
  ReportRun run(kReports);
  NQxXmlElement bad(L"Extra");
  bad.text(L"bad\x01text");
  Access::AddElementToInput(*run.report, bad);
  EXPECT_FALSE(Access::EndReport(*run.report));
  EXPECT_ANY_THROW(run.report->DoSave());
  EXPECT_FALSE(run.report->Save());
  EXPECT_FALSE(scratch.Exists(kHtml));
}

TEST_F(ReportSave, AStylesheetWithoutTheDataElementStillTransforms) {
  InstallTemplate();
  ASSERT_TRUE(saveRun());
  std::string stylesheet = scratch.Read(kStylesheet);
  const std::size_t data = stylesheet.find("<TranslationData:data/>");
  ASSERT_NE(data, std::string::npos);
  scratch.Write(kStylesheet, stylesheet.erase(data, std::string("<TranslationData:data/>").size()));
  ASSERT_TRUE(saveRun());
  const std::string html = scratch.Read(kHtml);
  EXPECT_NE(html.find(utf8(ZOx::LoadZOxMessage(0x604A022F))), std::string::npos);
  EXPECT_EQ(html.find("D:\\In\\Bracket.stp"), std::string::npos);
}

// A file-size limit makes the write fall short (EFBIG) at any size below the
// page's; SIGXFSZ is ignored meanwhile so that the write reports it.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    m_oldHandler = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limited = m_old;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
    signal(SIGXFSZ, m_oldHandler);
  }

 private:
  rlimit m_old{};
  sighandler_t m_oldHandler;
};

TEST_F(ReportSave, AReportNotWrittenWholeIsRemovedAndNotReportedAsSaved) {
  InstallTemplate();
  ASSERT_TRUE(saveRun());  // the stylesheet exists from here on
  const std::uintmax_t whole = std::filesystem::file_size(scratch.PathOf(kHtml));
  for (rlim_t limit : {rlim_t(0), rlim_t(100), rlim_t(whole - 1)}) {
    std::filesystem::remove(scratch.PathOf(kHtml));
    ReportRun run(kReports);
    bool saved = true;
    {
      FileSizeLimit limited(limit);
      saved = Access::EndReport(*run.report);
    }
    EXPECT_FALSE(saved) << limit;
    EXPECT_FALSE(scratch.Exists(kHtml)) << limit;
    EXPECT_EQ(run.report->GetHTMLReportFilename(), L"") << limit;
  }
  EXPECT_TRUE(saveRun());
  EXPECT_EQ(std::filesystem::file_size(scratch.PathOf(kHtml)), whole);
}

// A FIFO planted where the report or its stylesheet goes (both paths are
// known in advance) fails the save at once; the save never blocks on it and
// leaves it as it was.
TEST_F(ReportSave, AFifoInPlaceOfTheReportOrItsStylesheetFailsTheSaveAtOnce) {
  InstallTemplate();
  for (const char* planted : {kHtml, kStylesheet}) {
    SCOPED_TRACE(planted);
    std::filesystem::remove(scratch.PathOf(planted));
    ASSERT_EQ(mkfifo(scratch.PathOf(planted).c_str(), 0600), 0);
    const ChildOutcome outcome = RunInChild([this] { return saveRun() ? 1 : 0; }, std::chrono::seconds(10));
    EXPECT_TRUE(outcome.Ok()) << outcome.Describe() << " (1: saved)";
    struct stat info {};
    ASSERT_EQ(lstat(scratch.PathOf(planted).c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    std::filesystem::remove(scratch.PathOf(planted));
  }
}

}  // namespace
