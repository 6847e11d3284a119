// QLxAssemblySnapshot::Compute over assemblies of 1,000 to 100,000 occurrences:
// nine in ten are solid body occurrences spread over four part documents, every
// tenth a sub-assembly kept by its state bit, and every seventh has a colour
// override and a finish. The assemblies are built outside the timed loop; each
// run rebuilds one snapshot's records (the host's snapshot stays prepared). The
// cost per occurrence should stay flat: linear in the number of occurrences.
// It runs warm and cold (bench/BenchSizes.h). The builder that makes the
// assemblies is measured too.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchSizes.h"
#include "document/QLxAssemblySnapshot.h"
#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"

namespace {

void AssemblySnapshotCompute(benchmark::State& state) {
  standin::Reset();
  std::vector<KYxPartDoc*> parts;
  for (int i = 0; i < 4; ++i) parts.push_back(standin::NewPartDoc(L"C:\\Bench\\Part" + std::to_wstring(i) + L".vhp"));
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<std::unique_ptr<QLxAssemblySnapshot>> snapshots;
  for (std::int64_t copy = 0; copy < state.range(1); ++copy) {
    HJxAssmDoc* document = standin::NewAssemblyDoc(L"C:\\Bench\\Top" + std::to_wstring(copy) + L".vha");
    standin::BuildOccurrences(standin::NewSnapshotAssembly(document), count, parts, 7);
    auto& snapshot = snapshots.emplace_back(std::make_unique<QLxAssemblySnapshot>(document, L"", L""));
    snapshot->SetIncludeSolids(true);
    if (!snapshot->Compute() || snapshot->GetOccurrences().size() != count)
      state.SkipWithError("the snapshot did not list every occurrence");
  }
  std::size_t next = 0;
  for (auto _ : state) {
    QLxAssemblySnapshot& snapshot = *snapshots[next];
    if (++next == snapshots.size()) next = 0;
    benchmark::DoNotOptimize(snapshot.Compute());
    benchmark::DoNotOptimize(snapshot.GetOccurrences().data());
  }
  state.SetComplexityN(static_cast<int64_t>(count));
  state.counters["per_occurrence"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  snapshots.clear();
  standin::Reset();
}

BENCHMARK(AssemblySnapshotCompute)
    ->Apply([](auto* b) { bench::Sizes(b, "occurrences", false); })
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(AssemblySnapshotCompute)
    ->Name("AssemblySnapshotComputeCold")
    ->Apply([](auto* b) { bench::Sizes(b, "occurrences", true); })
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The stand-in builder itself, which the runs above rely on being linear.
void BuildAssemblyOccurrences(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    standin::Reset();
    KNxAssembly* assembly = standin::NewSnapshotAssembly(standin::NewAssemblyDoc());
    std::vector<KYxPartDoc*> parts = {standin::NewPartDoc(), standin::NewPartDoc()};
    state.ResumeTiming();
    standin::BuildOccurrences(assembly, count, parts, 7);
    state.PauseTiming();
    standin::Reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(static_cast<int64_t>(count));
}

BENCHMARK(BuildAssemblyOccurrences)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
