// How the cost of finding or making a rendering style grows with the
// document's collection: importers colour every body through it, and large
// imports carry tens of thousands of styles. Both cases should grow linearly.
#include <benchmark/benchmark.h>

#include <string>

#include "document/QLxVrnUtils.h"
#include "platform/mfc/CString.h"
#include "platform/standin/YkControls.h"

namespace {

const WLxMaterial kRed(WLxColor(1.0f, 0.0f, 0.0f));

// A style of a colour unlike red.
WLxMaterial otherColor(int index) { return WLxMaterial(WLxColor(static_cast<float>(index % 256) / 255.0f, 0.5f, 0.5f)); }

// n styles, the only one of the colour asked for added last.
void RenderStyleMatchFoundLast(benchmark::State& state) {
  standin::Reset();
  YKxSceneDoc* document = standin::NewPartDoc();
  YKxStylesCollection* looks = standin::RenderingStyles(document);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i + 1 < count; ++i) standin::AddRenderingStyle(looks, L"Look" + std::to_wstring(i), otherColor(i));
  standin::AddRenderingStyle(looks, L"Scarlet", kRed);
  const CString name(L"Red");
  for (auto _ : state) {
    NHeRef<YKxRenderingStyle> style = QLxVrnUtils::ProcessRenderStyleOnDoc(document, name, kRed);
    benchmark::DoNotOptimize(style.GetTarget());
  }
  state.SetComplexityN(count);
  standin::Reset();
}
BENCHMARK(RenderStyleMatchFoundLast)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// n styles of other colours among them Red, Red1 ... Red1000: the new style
// is Red1001. Each call gets a fresh document, so the collection keeps its size.
void RenderStyleFreeNamePastTakenNumbers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const CString name(L"Red");
  for (auto _ : state) {
    state.PauseTiming();
    standin::Reset();
    YKxSceneDoc* document = standin::NewPartDoc();
    YKxStylesCollection* looks = standin::RenderingStyles(document);
    standin::AddRenderingStyle(looks, L"Red", otherColor(0));
    for (int i = 1; i < count; ++i)
      standin::AddRenderingStyle(looks, (i <= 1000 ? L"red" : L"Look") + std::to_wstring(i), otherColor(i));
    state.ResumeTiming();
    NHeRef<YKxRenderingStyle> style = QLxVrnUtils::ProcessRenderStyleOnDoc(document, name, kRed);
    benchmark::DoNotOptimize(style.GetTarget());
  }
  state.SetComplexityN(count);
  standin::Reset();
}
BENCHMARK(RenderStyleFreeNamePastTakenNumbers)
    ->Arg(1001)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
