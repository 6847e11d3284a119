// The translation report of a large import: 1,000 to 1,000,000 messages (the
// argument) over 100 output files, built and saved through the installed
// template. The save's steps are measured one by one as well (the library's own
// share: building the tree, serialising the stylesheet with the tree, reparsing
// it; then the transform), and, at 10,000 messages, the same tree and
// stylesheet run through xsltproc for comparison. Items are messages, so the
// rates show whether a step stays linear.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>

#include <filesystem>
#include <map>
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
#include "tests/report/ReportTestAccess.h"
#include "tests/support/TestOptionsManager.h"

extern char** environ;

namespace {

using Access = QLxTransReportBaseTestAccess;

constexpr int kFiles = 100;

void MessageCounts(benchmark::internal::Benchmark* b) {
  for (const int messages : {1000, 10000, 100000, 1000000}) b->Arg(messages);
  b->Unit(benchmark::kMillisecond);
}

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

TestOptionsManager& options() {
  static TestOptionsManager made({{eQLxOptions::ImportSolid, true},
                                  {eQLxOptions::ImportMeshes, true},
                                  {eQLxOptions::CreateSurfIndex, LONG(3)},
                                  {eQLxOptions::ImportColor, true}});
  return made;
}

// The translator's message lists for a number of messages, made once: errors,
// warnings and messages with kernel texts.
const std::vector<std::list<QLxBaseMsg>>& messageLists(int messages) {
  static std::map<int, std::vector<std::list<QLxBaseMsg>>> made;
  std::vector<std::list<QLxBaseMsg>>& lists = made[messages];
  if (lists.empty()) {
    lists.resize(kFiles);
    const int perFile = messages / kFiles;
    for (int f = 0; f < kFiles; ++f) {
      for (int m = 0; m < perFile; ++m) {
        const std::string entity = "Face" + std::to_string(f * perFile + m);
        lists[static_cast<std::size_t>(f)].push_back(QLxQBLConverterResult(
            static_cast<QLxErrorClass::errorSeverity>(1 + m % 3), 2 + m % 10, entity.c_str()));
      }
    }
  }
  return lists;
}

int messageCount(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// A report as the reporter leaves it before EndReport.
std::unique_ptr<QLxTransReportBase> buildReport(int messages) {
  auto report = std::make_unique<QLxTransReportBase>(&options());
  report->SetTranslationFile(L"D:\\In\\Assembly.stp", QLxTransReportBase::ETranslationType(3));
  for (int f = 0; f < kFiles; ++f) {
    const std::wstring key = L"D:\\Out\\Part" + std::to_wstring(f) + L".vhp";
    report->AddTranslationResults(key, messageLists(messages)[static_cast<std::size_t>(f)]);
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
  messageLists(messageCount(state));
  for (auto _ : state) {
    std::unique_ptr<QLxTransReportBase> report = buildReport(messageCount(state));
    if (!Access::EndReport(*report)) {
      state.SkipWithError("the report was not saved");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReportBuildAndSave)->Apply(MessageCounts);

void ReportBuildTree(benchmark::State& state) {
  folders();
  messageLists(messageCount(state));
  for (auto _ : state) benchmark::DoNotOptimize(buildReport(messageCount(state)));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReportBuildTree)->Apply(MessageCounts);

// A saved report, the stylesheet with its tree inside (as markup and as a
// file for xsltproc), and the two documents the transform takes.
struct SavedReport {
  std::unique_ptr<QLxTransReportBase> report;
  std::wstring xsl;
  std::wstring markup;
  std::string withTreeFile;
  explicit SavedReport(int messages) : report(buildReport(messages)) {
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

// One saved report at a time: the largest ones take gigabytes.
SavedReport& saved(int messages) {
  folders();
  static std::unique_ptr<SavedReport> made;
  static int madeFor = 0;
  if (!made || madeFor != messages) {
    made.reset();
    made = std::make_unique<SavedReport>(messages);
    madeFor = messages;
  }
  return *made;
}

void ReportSerialiseStylesheetWithTree(benchmark::State& state) {
  SavedReport& s = saved(messageCount(state));
  for (auto _ : state) benchmark::DoNotOptimize(s.serialise());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReportSerialiseStylesheetWithTree)->Apply(MessageCounts);

void ReportReparseStylesheetWithTree(benchmark::State& state) {
  SavedReport& s = saved(messageCount(state));
  for (auto _ : state) benchmark::DoNotOptimize(LoadXmlText(s.markup));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReportReparseStylesheetWithTree)->Apply(MessageCounts);

void ReportTransform(benchmark::State& state) {
  SavedReport& s = saved(messageCount(state));
  CComPtr<IXMLDOMDocument> stylesheet = LoadXslDocument(s.xsl);
  CComPtr<IXMLDOMDocument> input = LoadXmlText(s.markup);
  for (auto _ : state) {
    IStream* stream = nullptr;
    TransformToStream(stylesheet, input, &stream);
    stream->Release();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReportTransform)->Apply(MessageCounts);

// The four steps above in turn, each timed on this thread's CPU clock, so that
// the library's own share (tree, serialise, reparse) and the transform are
// measured under the same load of the machine. Counters: the steps' times per
// round in milliseconds and the own share in percent of the transform.
void ReportOwnShareOfTheTransform(benchmark::State& state) {
  SavedReport& s = saved(messageCount(state));
  CComPtr<IXMLDOMDocument> stylesheet = LoadXslDocument(s.xsl);
  const auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  };
  double tree = 0, serialise = 0, reparse = 0, transform = 0;
  for (auto _ : state) {
    double at = now();
    benchmark::DoNotOptimize(buildReport(messageCount(state)));
    double next = now();
    tree += next - at;
    at = next;
    const std::wstring markup = s.serialise();
    next = now();
    serialise += next - at;
    at = next;
    benchmark::DoNotOptimize(LoadXmlText(markup));
    next = now();
    reparse += next - at;
    CComPtr<IXMLDOMDocument> input = LoadXmlText(s.markup);
    at = now();
    IStream* stream = nullptr;
    TransformToStream(stylesheet, input, &stream);
    stream->Release();
    transform += now() - at;
  }
  const double rounds = static_cast<double>(state.iterations());
  state.counters["tree_ms"] = tree / rounds;
  state.counters["serialise_ms"] = serialise / rounds;
  state.counters["reparse_ms"] = reparse / rounds;
  state.counters["transform_ms"] = transform / rounds;
  state.counters["own_pct"] = transform > 0 ? 100.0 * (tree + serialise + reparse) / transform : 0.0;
}
BENCHMARK(ReportOwnShareOfTheTransform)->Arg(10000)->Unit(benchmark::kMillisecond);

// xsltproc on the same stylesheet with the same tree, as a process: parse,
// compile, transform and write.
void XsltprocSameTreeAndStylesheet(benchmark::State& state) {
  SavedReport& s = saved(messageCount(state));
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
BENCHMARK(XsltprocSameTreeAndStylesheet)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
