// What the registry round trip of an import translator's options costs: every
// option of an import manager written and read back through the registry (a
// store in a temporary folder of its own, read again from its file as a new
// process would). The XML round trip is measured beside libxml2's in
// QLxOptionsXmlVsLibxmlBench.cpp.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchRegistryFolder.h"
#include "ImportManager.h"
#include "platform/standin/WinControls.h"
#include "platform/win/Registry.h"
#include "platform/zox/ZOxUtil.h"

namespace {

// The translators' key in a registry store of the benchmark's own.
class TemporaryRegistry : public BenchRegistryFolder {
 public:
  TemporaryRegistry() {
    const std::wstring translators = ZOxUtil::GetAppRegistryKey() + L"\\" + ZOxUtil::GetTranslatorsKeyString();
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, translators.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) == ERROR_SUCCESS)
      RegCloseKey(key);
  }
};

void OptionsRegistryRoundTrip(benchmark::State& state) {
  TemporaryRegistry registry;
  if (!registry.Ready()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  ImportManager writer;
  for (auto _ : state) {
    writer.WriteOptionsData(QLxRegistryDataType, nullptr);
    standin::ReloadRegistry();
    ImportManager reader;
    reader.ReadOptionsData(QLxRegistryDataType, nullptr, L"", nullptr);
    benchmark::DoNotOptimize(&reader);
  }
}
BENCHMARK(OptionsRegistryRoundTrip)->Unit(benchmark::kMillisecond);

// Reading alone, as every translator start does once the values are stored.
void OptionsRegistryRead(benchmark::State& state) {
  TemporaryRegistry registry;
  if (!registry.Ready()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  ImportManager().WriteOptionsData(QLxRegistryDataType, nullptr);
  for (auto _ : state) {
    standin::ReloadRegistry();
    ImportManager reader;
    reader.ReadOptionsData(QLxRegistryDataType, nullptr, L"", nullptr);
    benchmark::DoNotOptimize(&reader);
  }
}
BENCHMARK(OptionsRegistryRead)->Unit(benchmark::kMicrosecond);

}  // namespace
