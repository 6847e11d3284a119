// How fast messages turn into display lines: the report formats one line per
// message, and large imports carry tens of thousands of kernel messages.
#include <benchmark/benchmark.h>

#include "services/QLxQBLConverterResult.h"
#include "services/QLxResourceMapHandle.h"
#include "services/QLxTransErrorList.h"

namespace {

void FormatKernelMessage(benchmark::State& state) {
  QLxQBLConverterResult message(QLxErrorClass::SeverityError, 2, "Body1");
  std::wstring line;
  for (auto _ : state) {
    message.FormatErrString(line);
    benchmark::DoNotOptimize(line.data());
  }
}
BENCHMARK(FormatKernelMessage);

void SortTranslationList(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QLxTransErrorList list;
    for (int i = 0; i < state.range(0); ++i)
      list.AddDebug("debug", std::to_string((i * 7919) % 1000).c_str());
    state.ResumeTiming();
    benchmark::DoNotOptimize(&list.GetTransErrorList());
  }
}
BENCHMARK(SortTranslationList)->Arg(1000)->Arg(10000);

}  // namespace
