// SetOutputFiles: the HTML file's base name and folder, and (for now) the
// output documents it cannot record yet.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/standin/HostControls.h"
#include "platform/standin/ZoxControls.h"
#include "ReportFixture.h"
#include "ReportOptions.h"
#include "ReportTestAccess.h"

namespace {

using Opt = eQLxOptions;
using ReportOutputFiles = ReportFixture;

TEST_F(ReportOutputFiles, TheReportPathFollowsTheSaveOptionsAndTheDocument) {
  standin::MapLibrary(L"Parts", L"A:\\Lib\\Parts");
  struct Case {
    const char* what;
    std::optional<std::vector<ReportOptions::Setting>> options;  // none: no options manager
    std::wstring docPath;
    std::wstring file;
    std::wstring workspace;
    std::wstring projectDir;
    std::wstring expected;
  };
  const std::vector<ReportOptions::Setting> saveToDisk = {{Opt::SaveToDisk, true}};
  const std::vector<ReportOptions::Setting> saveAssociative = {
      {Opt::SaveToDisk, true}, {Opt::AssociativeImport, true}, {Opt::ComponentDestFolder, L"A:\\Dest"}};
  const Case cases[] = {
      {"beside the document", saveToDisk, L"A:\\Parts\\Bolt.vhp", L"D:\\In\\Bolt.stp", L"", L"",
       L"A:\\Parts\\Bolt.htm"},
      {"a file without a name takes the document's title", saveToDisk, L"A:\\Parts\\Bolt.vhp", L"D:\\In\\", L"", L"",
       L"A:\\Parts\\Part7.htm"},
      {"a library document: the folder of its physical file", saveToDisk, L"lib://Parts/Sub/Bolt.vhp",
       L"D:\\In\\Bolt.stp", L"", L"", L"A:\\Lib\\Parts\\Sub\\Bolt.htm"},
      {"not saved to disk: the temporary folder", std::vector<ReportOptions::Setting>{{Opt::SaveToDisk, false}},
       L"A:\\Parts\\Bolt.vhp", L"D:\\In\\Bolt.stp", L"", L"", L"A:\\Temp\\Bolt.htm"},
      {"no options: the temporary folder", std::nullopt, L"A:\\Parts\\Bolt.vhp", L"D:\\In\\Bolt.stp", L"", L"",
       L"A:\\Temp\\Bolt.htm"},
      {"an unsaved document: the component folder",
       std::vector<ReportOptions::Setting>{{Opt::SaveToDisk, true}, {Opt::ComponentDestFolder, L"A:\\Dest"}}, L"",
       L"D:\\In\\Bolt.stp", L"A:\\Work", L"", L"A:\\Dest\\Bolt.htm"},
      {"associative: no component folder, the workspace", saveAssociative, L"", L"D:\\In\\Bolt.stp", L"A:\\Work",
       L"A:\\Projects", L"A:\\Work\\Bolt.htm"},
      {"then the file's folder", saveAssociative, L"", L"D:\\In\\Bolt.stp", L"", L"A:\\Projects",
       L"D:\\In\\Bolt.htm"},
      {"then the default project folder", saveAssociative, L"", L"Bolt.stp", L"", L"A:\\Projects\\",
       L"A:\\Projects\\Bolt.htm"},
      {"no folder at all: the bare name", saveAssociative, L"", L"Bolt.stp", L"", L"", L"Bolt.htm"},
  };
  for (const Case& c : cases) {
    standin::SetWorkspace(c.workspace);
    standin::SetDefaultProjectDir(c.projectDir);
    std::optional<ReportOptions> options;
    if (c.options) {
      options.emplace();
      for (const auto& s : *c.options) options->Set(s.first, s.second);
    }
    QLxTransReportBase report(options ? &*options : nullptr);
    YKxSceneDoc* doc = standin::NewPartDoc(c.docPath);
    standin::SetTitle(doc, L"Part7");
    report.SetOutputFiles(c.file, doc);
    EXPECT_EQ(report.GetHTMLReportFilename(), c.expected) << c.what;
  }
}

TEST_F(ReportOutputFiles, AMissingReportFolderIsCreated) {
  ReportOptions options({{Opt::SaveToDisk, true}});
  QLxTransReportBase report(&options);
  report.SetOutputFiles(L"D:\\In\\Bolt.stp", standin::NewPartDoc(L"A:\\New\\Deep\\Bolt.vhp"));
  EXPECT_EQ(report.GetHTMLReportFilename(), L"A:\\New\\Deep\\Bolt.htm");
  EXPECT_TRUE(scratch.IsFolder("New/Deep"));
}

// The output documents are recorded through the host's automation documents,
// which the reporter walks; until it does, nothing is recorded and the answer
// is false, as for a document without an automation document.
TEST_F(ReportOutputFiles, TheOutputDocumentsAreNotRecordedYet) {
  ReportOptions options({{Opt::SaveToDisk, true}});
  QLxTransReportBase report(&options);
  EXPECT_TRUE(report.CompleteSuccess());
  EXPECT_FALSE(report.SetOutputFiles(L"D:\\In\\Bolt.stp", standin::NewPartDoc(L"A:\\Parts\\Bolt.vhp")));
  EXPECT_FALSE(report.CompleteSuccess());
  EXPECT_EQ(QLxTransReportBaseTestAccess::Output(report).size(), 0u);
  EXPECT_EQ(report.GetHTMLReportFilename(), L"A:\\Parts\\Bolt.htm");
}

}  // namespace
