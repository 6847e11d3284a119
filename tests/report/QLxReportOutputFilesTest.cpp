// SetOutputFiles: the HTML file's base name and folder, and the walk over the
// output documents through the host's automation documents.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/automation/AutomationDocument.h"
#include "platform/standin/AutomationControls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "ReportFixture.h"
#include "support/TestOptionsManager.h"
#include "ReportTestAccess.h"

namespace {

using Opt = eQLxOptions;
using ReportOutputFiles = ReportFixture;

// Each row settles where the HTML file goes and what it is called; the name keeps the input's base
// name with .htm in place of the extension. The rows with an empty docPath blank one folder source
// after another, so that the next in line has to answer: A:\Work for the workspace, then D:\In
// from the input file, then A:\Projects, and at last no folder at all.
TEST_F(ReportOutputFiles, TheReportPathFollowsTheSaveOptionsAndTheDocument) {
  standin::MapLibrary(L"Parts", L"A:\\Lib\\Parts");
  struct Case {
    const char* what;
    // An empty optional hands the report a null manager, which is a different case from a manager
    // with SaveToDisk set to false, though both rows expect A:\Temp.
    std::optional<std::vector<TestOptionsManager::Setting>> options;  // none: no options manager
    std::wstring docPath;
    std::wstring file;
    std::wstring workspace;
    std::wstring projectDir;
    std::wstring expected;
  };
  const std::vector<TestOptionsManager::Setting> saveToDisk = {{Opt::SaveToDisk, true}};
  // ComponentDestFolder is set on purpose: with AssociativeImport on it has to be passed over, so
  // the first row using these settings expects A:\Work and not A:\Dest.
  const std::vector<TestOptionsManager::Setting> saveAssociative = {
      {Opt::SaveToDisk, true}, {Opt::AssociativeImport, true}, {Opt::ComponentDestFolder, L"A:\\Dest"}};
  const Case cases[] = {
      {"beside the document", saveToDisk, L"A:\\Parts\\Bolt.vhp", L"D:\\In\\Bolt.stp", L"", L"",
       L"A:\\Parts\\Bolt.htm"},
      {"a file without a name takes the document's title", saveToDisk, L"A:\\Parts\\Bolt.vhp", L"D:\\In\\", L"", L"",
       L"A:\\Parts\\Part7.htm"},
      {"a library document: the folder of its physical file", saveToDisk, L"lib://Parts/Sub/Bolt.vhp",
       L"D:\\In\\Bolt.stp", L"", L"", L"A:\\Lib\\Parts\\Sub\\Bolt.htm"},
      {"not saved to disk: the temporary folder", std::vector<TestOptionsManager::Setting>{{Opt::SaveToDisk, false}},
       L"A:\\Parts\\Bolt.vhp", L"D:\\In\\Bolt.stp", L"", L"", L"A:\\Temp\\Bolt.htm"},
      {"no options: the temporary folder", std::nullopt, L"A:\\Parts\\Bolt.vhp", L"D:\\In\\Bolt.stp", L"", L"",
       L"A:\\Temp\\Bolt.htm"},
      {"an unsaved document: the component folder",
       std::vector<TestOptionsManager::Setting>{{Opt::SaveToDisk, true}, {Opt::ComponentDestFolder, L"A:\\Dest"}}, L"",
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
    // Both folders are set on each pass, also to empty text; otherwise A:\Work from one row would
    // still be there for the next, which expects the file's folder.
    standin::SetWorkspace(c.workspace);
    standin::SetDefaultProjectDir(c.projectDir);
    // Declared ahead of the report, which holds only a pointer to it, so the manager is destroyed
    // after the report.
    std::optional<TestOptionsManager> options;
    if (c.options) {
      options.emplace();
      for (const auto& s : *c.options) options->Set(s.first, s.second);
    }
    QLxTransReportBase report(options ? &*options : nullptr);
    YKxSceneDoc* doc = standin::NewPartDoc(c.docPath);
    // The title matches no input file name, so Part7.htm can only come from the fallback for
    // D:\In\, a path that ends without a file name.
    standin::SetTitle(doc, L"Part7");
    report.SetOutputFiles(c.file, doc);
    EXPECT_EQ(report.GetHTMLReportFilename(), c.expected) << c.what;
  }
}

TEST_F(ReportOutputFiles, AMissingReportFolderIsCreated) {
  TestOptionsManager options({{Opt::SaveToDisk, true}});
  QLxTransReportBase report(&options);
  // Neither New nor Deep is expected to exist yet, so two levels have to be made. No save follows,
  // which pins the creation of the folder to SetOutputFiles itself.
  report.SetOutputFiles(L"D:\\In\\Bolt.stp", standin::NewPartDoc(L"A:\\New\\Deep\\Bolt.vhp"));
  EXPECT_EQ(report.GetHTMLReportFilename(), L"A:\\New\\Deep\\Bolt.htm");
  EXPECT_TRUE(scratch.IsFolder("New/Deep"));
}

// The File elements under Output: "<source> <Type text>" each, in order.
std::vector<std::wstring> recordedFiles(const QLxTransReportBase& report) {
  std::vector<std::wstring> out;
  for (const NQxXmlElement& file : QLxTransReportBaseTestAccess::Output(report)) {
    std::wstring type;
    // A File element lacking Type or FullPath leaves that half empty, so the comparison fails with
    // a readable entry instead of dereferencing end().
    if (auto t = file.find(L"Type"); t != file.end()) type = (*t)[L""].as_str();
    std::wstring fullPath;
    if (auto f = file.find(L"FullPath"); f != file.end()) fullPath = (*f)[L""].as_str();
    out.push_back(fullPath + L" " + type);
  }
  return out;
}

// The starting document is recorded first, then its references from the highest index down: P with
// {Q, R} gives P, R, Q. A document already recorded is not recorded again, which is also what lets
// the row where Q refers to P and to itself come to an end.
TEST_F(ReportOutputFiles, TheOutputDocumentsAreWalkedFromTheLastReferenceToTheFirst) {
  YKxSceneDoc* p = standin::NewAssemblyDoc(L"A:\\Out\\P.vha");
  YKxSceneDoc* q = standin::NewPartDoc(L"A:\\Out\\Q.vhp");
  YKxSceneDoc* r = standin::NewPartDoc(L"A:\\Out\\R.vhp");
  YKxSceneDoc* s = standin::NewPartDoc(L"A:\\Out\\S.vhp");
  for (auto [doc, title] : {std::pair{p, L"P"}, {q, L"Q"}, {r, L"R"}, {s, L"S"}}) standin::SetTitle(doc, title);
  // S is created as a part and keeps its .vhp name, yet its row expects "Drawing": the Type text
  // follows the type the automation document reports, not the extension.
  standin::SetAutomationDocumentType(s, 0x3004);
  struct Case {
    const char* what;
    // Each pair is a document and the list it references, in index order; a document left out
    // references nothing.
    std::vector<std::pair<YKxSceneDoc*, std::vector<YKxSceneDoc*>>> references;
    std::vector<std::wstring> files;
  } cases[] = {
      {"one document", {}, {L"A:\\Out\\P.vha Assembly"}},
      {"P references Q then R", {{p, {q, r}}},
       {L"A:\\Out\\P.vha Assembly", L"A:\\Out\\R.vhp Part", L"A:\\Out\\Q.vhp Part"}},
      {"a drawing among them", {{p, {s}}}, {L"A:\\Out\\P.vha Assembly", L"A:\\Out\\S.vhp Drawing"}},
      {"R reached twice is recorded once", {{p, {q, r}}, {q, {r}}},
       {L"A:\\Out\\P.vha Assembly", L"A:\\Out\\R.vhp Part", L"A:\\Out\\Q.vhp Part"}},
      {"a reference cycle ends", {{p, {q}}, {q, {p, q}}}, {L"A:\\Out\\P.vha Assembly", L"A:\\Out\\Q.vhp Part"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The four documents serve all rows, so their references are cleared first. Without this, Q's
    // reference to R would outlive its row and the result would depend on the order of the table.
    for (YKxSceneDoc* doc : {p, q, r, s}) standin::SetReferencedDocuments(doc, {});
    for (const auto& [doc, referenced] : c.references) standin::SetReferencedDocuments(doc, referenced);
    TestOptionsManager options({{Opt::SaveToDisk, true}});
    // A new report for each row, because the recorded files gather in the report's own tree.
    QLxTransReportBase report(&options);
    EXPECT_TRUE(report.SetOutputFiles(L"D:\\In\\P.stp", p));
    EXPECT_TRUE(report.CompleteSuccess());
    EXPECT_EQ(recordedFiles(report), c.files);
  }
}

// Where the failure strikes decides the answer. If the top document or its list of references
// cannot be read, the answer is false, but an entry already recorded stays: with
// ReferencedDocuments failing, P is still listed. A failing item or a failing referenced document
// is left out and the answer stays true.
TEST_F(ReportOutputFiles, ADocumentThatCannotBeReadIsNotRecorded) {
  using Internal = standin::InternalDocumentInterface;
  enum Target { kTop, kReferenced };
  struct Case {
    const char* what;
    Target target;
    // The automation member made to fail on the target, or none when the row breaks the document
    // through the two fields below.
    std::optional<DISPID> failing;
    bool automation;
    Internal internal;
    // Expected from SetOutputFiles and from CompleteSuccess alike, so a failed walk also marks the
    // report as not successful.
    bool answer;
    std::vector<std::wstring> files;
  } cases[] = {
      {"no automation document", kTop, std::nullopt, false, Internal::Present, false, {}},
      {"the type fails", kTop, DISPID_Document_Type, true, Internal::Present, false, {}},
      {"no internal document", kTop, std::nullopt, true, Internal::Missing, false, {}},
      {"the internal document fails", kTop, std::nullopt, true, Internal::Failing, false, {}},
      {"the file name fails", kTop, DISPID_Document_FullFileName, true, Internal::Present, false, {}},
      {"the references fail after the document", kTop, DISPID_Document_ReferencedDocuments, true, Internal::Present,
       false, {L"A:\\Out\\P.vhp Part"}},
      {"their count fails", kTop, DISPID_Documents_Count, true, Internal::Present, false, {L"A:\\Out\\P.vhp Part"}},
      {"an item fails: skipped", kTop, DISPID_VALUE, true, Internal::Present, true, {L"A:\\Out\\P.vhp Part"}},
      {"a referenced document fails: the walk goes on", kReferenced, DISPID_Document_Type, true, Internal::Present,
       true, {L"A:\\Out\\P.vhp Part", L"A:\\Out\\R.vhp Part"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New documents for each row, since the failures are set on a document and would otherwise
    // carry over into the next row.
    YKxSceneDoc* p = standin::NewPartDoc(L"A:\\Out\\P.vhp");
    YKxSceneDoc* q = standin::NewPartDoc(L"A:\\Out\\Q.vhp");
    YKxSceneDoc* r = standin::NewPartDoc(L"A:\\Out\\R.vhp");
    standin::SetReferencedDocuments(p, {q, r});
    YKxSceneDoc* target = c.target == kTop ? p : q;
    standin::SetAutomationDocumentAvailable(target, c.automation);
    standin::SetInternalDocumentInterface(target, c.internal);
    if (c.failing) standin::FailAutomationMember(target, *c.failing);
    TestOptionsManager options({{Opt::SaveToDisk, true}});
    QLxTransReportBase report(&options);
    EXPECT_EQ(report.SetOutputFiles(L"D:\\In\\P.stp", p), c.answer);
    EXPECT_EQ(report.CompleteSuccess(), c.answer);
    EXPECT_EQ(recordedFiles(report), c.files);
    // Holds in the failing rows too: the HTML name is settled even when no document could be
    // recorded.
    EXPECT_EQ(report.GetHTMLReportFilename(), L"A:\\Out\\P.htm");
  }
}

}  // namespace
