// The host's transcript manager at scale: a replayed request with many
// arguments is read back one argument per call, and a large import registers
// every object it names, asking first whether it already did ("per_item" is
// the time of one read or one checked registration). A registration costs the
// same whatever the count. A read parses nothing once the line is parsed: it
// compares the line handed in with the one parsed last, and looks the name up.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/nhe/NHeDb.h"
#include "platform/yk/YKxTranscriptMgr.h"

namespace {

benchmark::Counter perItem(benchmark::State& state, std::int64_t items) {
  return benchmark::Counter(static_cast<double>(state.iterations() * items),
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void TranscriptReadEveryArgument(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  YKxTranscriptMgr mgr;
  std::vector<std::wstring> names;
  std::wstring line;
  for (int i = 0; i < count; ++i) {
    names.push_back(L"Argument " + std::to_wstring(i));
    mgr.PutInt(line, names.back(), i);
  }
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      int value = -1;
      if (!mgr.GetInt(line, names[i], value).IsSuccess() || value != i) {
        state.SkipWithError("an argument did not read back");
        return;
      }
    }
  }
  state.counters["per_item"] = perItem(state, count);
}
BENCHMARK(TranscriptReadEveryArgument)->Arg(100)->Arg(1000)->Arg(10000);

void TranscriptRegisterCheckedRefs(benchmark::State& state) {
  struct Thing : NHeIDed {};
  const int count = static_cast<int>(state.range(0));
  NHeDb db;
  std::vector<NHeRef<NHeIDed>> refs;
  for (int i = 0; i < count; ++i) refs.emplace_back(db.GetMainSegment()->Create<Thing>());
  for (auto _ : state) {
    YKxTranscriptMgr mgr;
    for (const NHeRef<NHeIDed>& ref : refs)
      if (!mgr.IsRefRegistered(ref)) mgr.RegisterRef(ref, mgr.GetNextRefRequestId(), 1);
    benchmark::DoNotOptimize(mgr.IsRefRegistered(refs.front()));
  }
  state.counters["per_item"] = perItem(state, count);
}
BENCHMARK(TranscriptRegisterCheckedRefs)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
