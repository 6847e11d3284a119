#pragma once
// Fixture for tests of a whole reporter run: the report fixture's folders with
// the template installed, the host variant X, and a saved part document
// A:\Parts\Bolt.vhp with its automation interface. Run translates
// D:\In\Bolt.stp into it with a warning (and an error when asked) and tells
// what came out.
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/standin/HvControls.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/win/DriveMapping.h"
#include "ReportFixture.h"
#include "support/TestOptionsManager.h"
#include "report/QLxTransReportSingleton.h"
#include "report/TranslationReporter.h"
#include "services/QLxTransErrorList.h"
#include "services/TranslationErrorsSingleton.h"

class ReporterFixture : public ReportFixture {
 protected:
  static constexpr const wchar_t* kInput = L"D:\\In\\Bolt.stp";

  void SetUp() override {
    ReportFixture::SetUp();
    // Tests never open a report for real, whatever the caller's environment.
    unsetenv("QLX_SHELL_OPEN");
    InstallTemplate();
    standin::SetVarnholtX(true);
    TranslationErrorsSingleton::DestroyInstance();
    scratch.MakeFolder("Parts");
    doc = standin::NewPartDoc(L"A:\\Parts\\Bolt.vhp");
    standin::SetTitle(doc, L"Bolt");
  }
  void TearDown() override {
    QLxTransReportSingleton::Destroy();
    TranslationErrorsSingleton::DestroyInstance();
    ReportFixture::TearDown();
  }

  struct Outcome {
    std::wstring returned;                 // what GetTranslationReport gave
    std::vector<std::string> reportFiles;  // HTML files left, relative to the scratch folder
    std::vector<std::wstring> embedded;    // the items embedded in the document, in order
    std::vector<std::wstring> opened;      // the files the shell was asked to open
  };

  std::map<std::wstring, QLxTransErrorList> Messages(bool withError) const {
    std::map<std::wstring, QLxTransErrorList> lists;
    QLxTransErrorList& list = lists[kInput];
    list.AddWarning(6, "Face4");
    if (withError) list.AddError(2, "Body1");
    return lists;
  }

  // One translation with its own reporter, ended by GetTranslationReport.
  Outcome Run(QLxOptionsManager& options, bool withError, bool replaying = false, YKxSceneDoc* doc2 = nullptr) {
    TranslationReporter reporter(kInput, 3, &options);
    YKxSceneDoc* target = doc;
    const std::wstring returned =
        reporter.GetTranslationReport(target, replaying, {}, Messages(withError), nullptr, false, false, nullptr,
                                      false, doc2, false, false, false, nullptr, nullptr);
    return Observe(returned);
  }

  Outcome Observe(const std::wstring& returned) const {
    Outcome out{returned, {}, {}, {}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.Path()))
      if (entry.path().extension() == ".htm")
        out.reportFiles.push_back(std::filesystem::relative(entry.path(), scratch.Path()).string());
    for (const standin::EmbeddedItem& item : standin::EmbeddedItems(doc)) out.embedded.push_back(item.name);
    for (const standin::ShellExecuteCall& call : standin::ShellExecuteCalls()) out.opened.push_back(call.file);
    return out;
  }

  // Removes the HTML files earlier runs of the test left.
  void RemoveReports() const {
    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.Path()))
      if (entry.path().extension() == ".htm") reports.push_back(entry.path());
    for (const auto& report : reports) std::filesystem::remove(report);
  }

  YKxSceneDoc* doc = nullptr;
};
