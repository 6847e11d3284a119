// How loading an element scales with its attributes: up to the limit libxml2
// reads them (each checked against those before it), past it the markup is
// refused after one pass over it.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "platform/zox/NQxXmlElement.h"

namespace {

std::wstring ElementWithAttributes(std::size_t count) {
  std::wstring markup = L"<e";
  for (std::size_t i = 0; i < count; ++i) markup += L" a" + std::to_wstring(i) + L"=''";
  return markup + L"/>";
}

void BM_LoadElementWithAttributes(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const std::wstring markup = ElementWithAttributes(count);
  for (auto _ : state) {
    NQxXmlElement element;
    benchmark::DoNotOptimize(element.loadXml(markup));
  }
  state.SetLabel(count > NQxXmlElement::kMaxAttributes ? "refused" : "loaded");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadElementWithAttributes)->RangeMultiplier(4)->Range(1024, 65536)->Unit(benchmark::kMicrosecond);

}  // namespace
