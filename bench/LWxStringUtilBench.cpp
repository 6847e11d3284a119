// How the annotation-text conversions scale with the text: a text of "\F"
// without ";" (the worst case for the font-token search), by its length.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "platform/lw/LWxStringUtil.h"

namespace {

std::wstring TokensWithoutEnd(std::size_t characters) {
  std::wstring text;
  while (text.size() + 3 <= characters) text += L"\\Fx";
  return text;
}

void BM_ConvertVqgdtTextToUnicode(benchmark::State& state) {
  const std::wstring text = TokensWithoutEnd(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::wstring converted = text;
    LWxStringUtil::ConvertVqgdtTextToUnicode(converted, nullptr);
    benchmark::DoNotOptimize(converted.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConvertVqgdtTextToUnicode)->RangeMultiplier(4)->Range(10000, 160000);

void BM_RemoveFontTokens(benchmark::State& state) {
  const std::wstring text = TokensWithoutEnd(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::wstring stripped = text;
    LWxStringUtil::RemoveFontTokens(stripped);
    benchmark::DoNotOptimize(stripped.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RemoveFontTokens)->RangeMultiplier(4)->Range(10000, 160000);

}  // namespace
