// The report under the switches read once per process: debug messages only
// with "VarnholtDiagnostics" defined, and the error log's lines with
// "TransErrorLogging" at 1. Each suite runs in a process of its own with its
// variables set up (Switches.cmake).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxUtil.h"
#include "report/ReportFixture.h"
#include "report/ReportRun.h"
#include "report/ReportTestAccess.h"
#include "report/TranslationReporterDiagnostics.h"
#include "services/QLxErrorLog.h"
#include "services/QLxQBLConverterResult.h"
#include "support/AttachedModule.h"
#include "support/ScratchFolder.h"

namespace {

using Access = QLxTransReportBaseTestAccess;

QLxBaseMsg error() { return QLxQBLConverterResult(QLxErrorClass::SeverityError, 2, "Body1"); }
QLxBaseMsg warning() { return QLxQBLConverterResult(QLxErrorClass::SeverityWarning, 6, "Edge2"); }
QLxBaseMsg debug(const char* entity) { return QLxBaseMsg("kernel says <hi>", entity); }

class ReportSwitches : public AttachedModule {
 protected:
  void SetUp() override {
    AttachedModule::SetUp();
    ASSERT_FALSE(scratch.Path().empty());
    standin::SetTempFolder(scratch.Path());
    QLxErrorLog::SetPartName(nullptr);
  }

  // "Severity:EntityId;" of each QblResult under the File of key K: an error
  // and a debug text, then a debug text and a warning added after the variable
  // was turned the other way (the switch was read at the first debug text).
  static std::wstring shown(bool turnDefined) {
    QLxTransReportBase report;
    report.SetOutputFile(L"K", L"K", QLxTransReportBase::kPartOutput);
    report.AddTranslationResults(L"K", {error(), debug("Face7")});
    if (turnDefined)
      setenv("VarnholtDiagnostics", "", 1);
    else
      unsetenv("VarnholtDiagnostics");
    report.AddTranslationResults(L"K", {debug("Face8"), warning()});
    Access::EndReport(report);  // no report folder: the tree is complete, nothing is written
    std::wstring out;
    const NQxXmlElement& file = *Access::Output(report).begin();
    for (const NQxXmlElement& result : *file.find(L"QblResults"))
      out += result[L"Severity"].as_str() + L":" + result[L"EntityId"].as_str() + L";";
    return out;
  }

  ScratchFolder scratch;
};

using ReportDiagnosticsDefined = ReportSwitches;
using ReportDiagnosticsUndefined = ReportSwitches;
using ReportErrorLogOn = ReportSwitches;

std::wstring severity(DWORD id) { return ZOx::LoadZOxMessage(id); }

TEST_F(ReportDiagnosticsDefined, DebugMessagesAreShownWithTheDebugSeverity) {
  ASSERT_TRUE(ZOxUtil::IsEnvVarDefined(L"VarnholtDiagnostics")) << "run through ctest";
  EXPECT_EQ(shown(false), severity(0x604A0229) + L":Body1;" + severity(0x604A022B) + L":Face7;" +
                              severity(0x604A022B) + L":Face8;" + severity(0x604A022A) + L":Edge2;");
  EXPECT_TRUE(IsDiagnosticsEnabled());
}

TEST_F(ReportDiagnosticsUndefined, DebugMessagesAreLeftOut) {
  ASSERT_FALSE(ZOxUtil::IsEnvVarDefined(L"VarnholtDiagnostics")) << "run through ctest";
  EXPECT_EQ(shown(true), severity(0x604A0229) + L":Body1;" + severity(0x604A022A) + L":Edge2;");
  EXPECT_FALSE(IsDiagnosticsEnabled());
  unsetenv("VarnholtDiagnostics");
}

TEST_F(ReportErrorLogOn, TheReportWritesItsInputAndMessageLines) {
  ASSERT_TRUE(ZOxUtil::EnvVarExistsAndEquals(L"TransErrorLogging", L"1")) << "run through ctest";
  QLxTransReportBase report;
  report.SetTranslationFile(L"D:\\In\\Bracket.stp", QLxTransReportBase::ETranslationType(1));
  YKxSceneDoc* doc = standin::NewPartDoc(L"D:\\Out\\Bracket.vhp");
  report.AddTranslationResults(doc, {error(), QLxQBLConverterResult(QLxErrorClass::SeverityWarning, 3, "Shell1")});

  std::ifstream in(scratch.PathOf("TranslatorErrorLog.txt"), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(),
            "\n \n \n \nD:\\In\\Bracket.stp"
            "\nD:\\Out\\Bracket.vhp"
            "\n    Entity: Body1  Error  The body could not be converted."
            "\n    Entity: Shell1  Warning  ");
}

// The whole page with diagnostics on: the debug message is shown, as text.
using ReportPageDiagnosticsDefined = ReportFixture;

TEST_F(ReportPageDiagnosticsDefined, DebugMessagesAppearAsText) {
  ASSERT_TRUE(IsDiagnosticsEnabled()) << "run through ctest";
  InstallTemplate();
  ReportRun run(L"A:\\Reports", true);
  ASSERT_TRUE(Access::EndReport(*run.report));
  const std::string html = scratch.Read("Reports/Bracket.htm");
  EXPECT_NE(html.find("kernel said &lt;script&gt;alert(2)&lt;/script&gt; &amp; left"), std::string::npos);
  EXPECT_NE(html.find(">Dbg1<"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("Hidden1"), std::string::npos);
}

// A development build keeps its stylesheets in the temporary folder and reads
// the template from the support share; the folders are found once per process.
using ReportFoldersDevelopment = ReportFixture;

TEST_F(ReportFoldersDevelopment, StylesheetsGoToTheTemporaryFolder) {
  standin::SetDevelopment(true);
  standin::MapDrive(L'R', scratch.PathOf("Share"));
  QLxTransReportBase report;
  EXPECT_EQ(report.GetTranslationXslFolder(true), L"R:\\Server\\Support\\Translation\\");
  EXPECT_EQ(report.GetTranslationXslFolder(false), L"A:\\Temp\\");
  std::wstring name = L"kept";
  report.GetTranslationXslFilename(name);
  report.GetTranslationXslTemplateFilename(name);
  EXPECT_EQ(name, L"kept");

  InstallTemplate();
  scratch.MakeFolder("Share/Server/Support/Translation");
  std::filesystem::copy_file(scratch.PathOf(kTemplate),
                             scratch.PathOf("Share/Server/Support/Translation/TranslationReport.template.xsl"));
  EXPECT_EQ(report.CreateXslTranslationFile(), L"A:\\Temp\\TranslationReport.ver1.xsl");
  EXPECT_TRUE(scratch.Exists("Temp/TranslationReport.ver1.xsl"));
  // Once found, the folders stay.
  standin::SetDevelopment(false);
  EXPECT_EQ(report.GetTranslationXslFolder(false), L"A:\\Temp\\");
}

}  // namespace
