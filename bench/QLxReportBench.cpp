// The translation report of a large import: 10,000 messages over 100 output
// files, built and saved through the installed template. The save's steps are
// measured one by one as well (the library's own share: building the tree,
// serialising the stylesheet with the tree, reparsing it; then the transform),
// and the same tree and stylesheet run through xsltproc for comparison.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/ComRuntime.h"
#include "platform/com/IStream.h"
#include "platform/msxml/MsXml6.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/win/DriveMapping.h"
#include "platform/zox/ZOxUtil.h"
#include "report/QLxReportXsl.h"
#include "services/QLxQBLConverterResult.h"
#include "tests/report/ReportOptions.h"
#include "tests/report/ReportTestAccess.h"

extern char** environ;

namespace {

using Access = QLxTransReportBaseTestAccess;

constexpr int kFiles = 100;
constexpr int kMessagesPerFile = 100;

// Every folder the report touches, in a scratch folder reached as drive B:.
class BenchFolders {
 public:
  BenchFolders() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/qlx-report-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return;
    m_folder = pattern;
    const std::string installed = winpath::ToLinux(ZOxUtil::GetThisZOxDirectoryName()).value_or("") +
                                  "/Translation/TranslationReport.template.xsl";
    for (const char* sub : {"AppData/Translation", "Install/Translation", "Temp", "Reports"})
      std::filesystem::create_directories(m_folder + "/" + sub);
    std::error_code failed;
    std::filesystem::copy_file(installed, m_folder + "/Install/Translation/TranslationReport.template.xsl", failed);
    standin::MapDrive(L'B', m_folder);
    standin::SetAppDataFolder(m_folder + "/AppData");
    standin::SetThisZOxDirectory(m_folder + "/Install");
    standin::SetTempFolder(m_folder + "/Temp");
    CoInitializeEx(nullptr, 0);
  }
  ~BenchFolders() {
    CoUninitialize();
    std::error_code ignored;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
  }
  std::string PathOf(const std::string& relative) const { return m_folder + "/" + relative; }

 private:
  std::string m_folder;
};

BenchFolders& folders() {
  static BenchFolders made;
  return made;
}

ReportOptions& options() {
  static ReportOptions made({{eQLxOptions::ImportSolid, true},
                             {eQLxOptions::ImportMeshes, true},
                             {eQLxOptions::CreateSurfIndex, LONG(3)},
                             {eQLxOptions::ImportColor, true}});
  return made;
}

// The translator's message lists, made once: errors, warnings and messages
// with kernel texts.
const std::vector<std::list<QLxBaseMsg>>& messageLists() {
  static const std::vector<std::list<QLxBaseMsg>> lists = [] {
    std::vector<std::list<QLxBaseMsg>> made(kFiles);
    for (int f = 0; f < kFiles; ++f) {
      for (int m = 0; m < kMessagesPerFile; ++m) {
        const std::string entity = "Face" + std::to_string(f * kMessagesPerFile + m);
        made[static_cast<std::size_t>(f)].push_back(QLxQBLConverterResult(
            static_cast<QLxErrorClass::errorSeverity>(1 + m % 3), 2 + m % 10, entity.c_str()));
      }
    }
    return made;
  }();
  return lists;
}

// A report as the reporter leaves it before EndReport.
std::unique_ptr<QLxTransReportBase> buildReport() {
  auto report = std::make_unique<QLxTransReportBase>(&options());
  report->SetTranslationFile(L"D:\\In\\Assembly.stp", QLxTransReportBase::ETranslationType(3));
  for (int f = 0; f < kFiles; ++f) {
    const std::wstring key = L"D:\\Out\\Part" + std::to_wstring(f) + L".vhp";
    report->AddTranslationResults(key, messageLists()[static_cast<std::size_t>(f)]);
    report->SetOutputFile(L"Part" + std::to_wstring(f), key, QLxTransReportBase::kPartOutput);
  }
  Access::SaveDateAndTime(*report);
  Access::RecordImportOptions(*report, true, false, true, false, true, true, true);
  Access::SetSendingSystem(*report, L"KernelX 5");
  Access::SetUnits(*report, L"Millimeter");
  Access::SetAuthor(*report, L"R. Quist");
  Access::SetTriangleNumber(*report, 15000);
  Access::SetReportPath(*report, L"Assembly", L"B:\\Reports");
  return report;
}

// The whole of it, as a translation pays for it: tree and save.
void ReportBuildAndSave(benchmark::State& state) {
  folders();
  messageLists();
  for (auto _ : state) {
    std::unique_ptr<QLxTransReportBase> report = buildReport();
    if (!Access::EndReport(*report)) state.SkipWithError("the report was not saved");
  }
  state.SetItemsProcessed(state.iterations() * kFiles * kMessagesPerFile);
}
BENCHMARK(ReportBuildAndSave)->Unit(benchmark::kMillisecond);

void ReportBuildTree(benchmark::State& state) {
  folders();
  messageLists();
  for (auto _ : state) benchmark::DoNotOptimize(buildReport());
  state.SetItemsProcessed(state.iterations() * kFiles * kMessagesPerFile);
}
BENCHMARK(ReportBuildTree)->Unit(benchmark::kMillisecond);

// A saved report, the stylesheet with its tree inside (as markup and as a
// file for xsltproc), and the two documents the transform takes.
struct SavedReport {
  std::unique_ptr<QLxTransReportBase> report = buildReport();
  std::wstring xsl;
  std::wstring markup;
  std::string withTreeFile;
  SavedReport() {
    Access::EndReport(*report);
    xsl = report->CreateXslTranslationFile();
    markup = serialise();
    withTreeFile = folders().PathOf("Reports/with-tree.xsl");
    NQxXmlElement stylesheet;
    stylesheet.loadXml(markup);
    stylesheet.save(L"B:\\Reports\\with-tree.xsl");
  }
  std::wstring serialise() const {
    NQxXmlElement stylesheet;
    stylesheet.load(xsl);
    auto data = stylesheet.find(L"TranslationData:data");
    if (data != stylesheet.end()) data->push_back(Access::Root(*report));
    return stylesheet.xml();
  }
};

SavedReport& saved() {
  folders();
  static SavedReport made;
  return made;
}

void ReportSerialiseStylesheetWithTree(benchmark::State& state) {
  SavedReport& s = saved();
  for (auto _ : state) benchmark::DoNotOptimize(s.serialise());
}
BENCHMARK(ReportSerialiseStylesheetWithTree)->Unit(benchmark::kMillisecond);

void ReportReparseStylesheetWithTree(benchmark::State& state) {
  SavedReport& s = saved();
  for (auto _ : state) benchmark::DoNotOptimize(LoadXmlText(s.markup));
}
BENCHMARK(ReportReparseStylesheetWithTree)->Unit(benchmark::kMillisecond);

void ReportTransform(benchmark::State& state) {
  SavedReport& s = saved();
  CComPtr<IXMLDOMDocument> stylesheet = LoadXslDocument(s.xsl);
  CComPtr<IXMLDOMDocument> input = LoadXmlText(s.markup);
  for (auto _ : state) {
    IStream* stream = nullptr;
    TransformToStream(stylesheet, input, &stream);
    stream->Release();
  }
}
BENCHMARK(ReportTransform)->Unit(benchmark::kMillisecond);

// xsltproc on the same stylesheet with the same tree, as a process: parse,
// compile, transform and write.
void XsltprocSameTreeAndStylesheet(benchmark::State& state) {
  SavedReport& s = saved();
  const std::string out = folders().PathOf("Reports/xsltproc.htm");
  std::vector<std::string> argv = {"/usr/bin/xsltproc", "--nonet", "-o", out, s.withTreeFile, s.withTreeFile};
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  for (auto _ : state) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, args[0], nullptr, nullptr, args.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("xsltproc failed");
      break;
    }
  }
}
// The work is the child's: timed by the clock, not by this process's CPU time.
BENCHMARK(XsltprocSameTreeAndStylesheet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
