// A file-reference crawl of N files and instances (N 1,000 to 100,000): one
// assembly file whose assembly holds N instances, each followed by its part
// file; a tenth of the parts are reported missing, each twice. Timed: the crawl
// through the consumer, EndProcess (missing files wanted) and reading every
// file's path back; and the referenced-files proxy's GetRefdFileIdAndPath over
// the same source. The producer is built untimed. The time per file should
// stay flat with N.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/ZepControls.h"
#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/FileException.h"
#include "platform/zep/FileReferenceCrawler.h"
#include "platform/standin/YkControls.h"
#include "platform/zep/BaseOptions.h"
#include "services/QLxExtendedRefdFilesProxy.h"
#include "services/QLxFileReferenceConsumer.h"

namespace {

// Checks in each round that the crawl found what was scripted, so a quick but incomplete crawl is
// reported as an error. MakeProducer adds the objects in order: the top file, the assembly with
// the instances as its children, then each instance followed by its part file or its two
// exceptions. One benchmark crawls into a fresh data object per round and reads the paths back;
// the other asks a single proxy for a map of ids to paths. Both keep one producer for all their
// rounds.
std::unique_ptr<standin::ScriptedProducer> MakeProducer(int count) {
  auto producer = std::make_unique<standin::ScriptedProducer>();
  auto top = std::make_unique<standin::ScriptedFile>("top");
  top->SetPath(u"C:/work/top.iam").SetParent(true).SetChildIds({"assembly"});
  producer->AddObject(std::move(top));
  ZEP::IdSet children;
  for (int i = 0; i < count; ++i) children.Add("i" + std::to_string(i));
  auto assembly = std::make_unique<standin::ScriptedAssembly>("assembly");
  assembly->SetChildIds(children);
  producer->AddObject(std::move(assembly));
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    producer->AddObject(std::make_unique<standin::ScriptedInstance>("i" + n));
    const ZEP::UTF16String path(ZEP::UTF8String("C:/work/parts/p" + n + ".ipt"));
    // Indices 0, 10, 20 and so on get no part file. Both exceptions carry the same path, so the
    // consumer has to count them as one missing file for the check after the crawl to pass.
    if (i % 10 == 0) {
      for (int twice = 0; twice < 2; ++twice)
        producer->AddEvent(std::make_unique<ZEP::ExceptionEvent>(
            ZEP::FileException(ZEP::FileException::kFileNotFound, path)));
      continue;
    }
    auto part = std::make_unique<standin::ScriptedFile>("p" + n);
    part->SetPath(path);
    producer->AddObject(std::move(part));
  }
  return producer;
}

void FileReferenceCrawl(benchmark::State& state) {
  standin::Reset();
  const auto count = static_cast<int>(state.range(0));
  auto producer = MakeProducer(count);
  // The missing parts number count / 10 rounded up, since index 0 is one of them, and the top file
  // adds one: 1,000 - 100 + 1 = 901 for a count of 1,000.
  const std::size_t expectedFiles = static_cast<std::size_t>(count - (count + 9) / 10 + 1);
  for (auto _ : state) {
    QLxFileReferenceData data;
    QLxFileReferenceConsumerOptions options;
    QLxFileReferenceConsumer consumer(&data, &options);
    ZEP::FileReferenceCrawlerOptions crawlOptions;
    ZEP::FileReferenceCrawler(producer.get(), &consumer, &crawlOptions).Process();
    ZEP::IdSet ids;
    data.AllFiles(ids);
    std::size_t paths = 0;
    for (const ZEP::UTF8String& id : ids) {
      ZEP::UTF16String path;
      paths += data.FileName(id, path) ? 1 : 0;
    }
    if (paths != expectedFiles || data.MissingFileCount() != static_cast<std::size_t>((count + 9) / 10))
      state.SkipWithError("the crawl did not find every file");
    benchmark::DoNotOptimize(paths);
  }
  // The inverted rate is the time divided by count and rounds, so it reads as seconds per file: a
  // round of 1,000 taking 2 ms gives 2 microseconds. Missing parts are part of the count.
  state.counters["per_file"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(count);
  standin::Reset();
}

// Makes GetRefdFileIdAndPath callable from the benchmark and takes over the base's constructors.
class BenchProxy : public QLxExtendedRefdFilesProxy {
 public:
  using QLxExtendedRefdFilesProxy::GetRefdFileIdAndPath;
  using QLxExtendedRefdFilesProxy::QLxExtendedRefdFilesProxy;
};

void RefdFileIdAndPath(benchmark::State& state) {
  standin::Reset();
  const auto count = static_cast<int>(state.range(0));
  std::wstring file = L"C:\\work\\top.iam";
  BenchProxy proxy(MakeProducer(count).release(), new ZEP::BaseOptions, file, standin::NewAssemblyDoc(), ZOxGUID{});
  // One less than in the crawl above, because the top file is not expected in the map: 900 for a
  // count of 1,000.
  const std::size_t expectedFiles = static_cast<std::size_t>(count - (count + 9) / 10);
  for (auto _ : state) {
    std::map<std::string, std::wstring> out;
    if (!proxy.GetRefdFileIdAndPath(out) || out.size() != expectedFiles)
      state.SkipWithError("the referenced files were not all found");
    benchmark::DoNotOptimize(out);
  }
  state.counters["per_file"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(count);
  standin::Reset();
}

// Runs at 1,000, 10,000 and 100,000; Complexity without an argument picks the best fitting growth
// curve from the SetComplexityN values.
BENCHMARK(RefdFileIdAndPath)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(FileReferenceCrawl)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
