// What one more unique display name costs once a name is taken n times:
// importers name every body of large assemblies after a handful of names. The
// count of a name goes on from where it stopped, so a call stays flat in n
// (the map's lookups aside) instead of counting again from 1.
#include <benchmark/benchmark.h>

#include "document/QLxVrnUtils.h"
#include "platform/mfc/CString.h"

namespace {

void DisplayNameAfterNSameNames(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const CString name(L"Body");
  QLxVrnUtils::NameMap names;
  for (int i = 0; i < count; ++i) QLxVrnUtils::GetOriginalDisplayName(name, names, false);
  for (auto _ : state) {
    CString unique = QLxVrnUtils::GetOriginalDisplayName(name, names, false);
    benchmark::DoNotOptimize(unique.GetString());
  }
  state.SetComplexityN(count);
}
BENCHMARK(DisplayNameAfterNSameNames)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Complexity();

}  // namespace
