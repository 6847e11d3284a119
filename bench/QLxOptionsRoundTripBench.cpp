// What a full round trip of an import translator's options costs: every option
// of an import manager written and read back through XML (markup text between)
// and through the registry (a store in a temporary folder of its own, read
// again from its file as a new process would).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/standin/WinControls.h"
#include "platform/win/Registry.h"
#include "platform/zox/NQxXmlElement.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxOptionsManager.h"

namespace {

// An import manager supporting every option that has an import default.
class ImportManager : public QLxOptionsManager {
 public:
  ImportManager() {
    InitOptionsDefaultData(QLxRegistryDataType, true, false);
    for (int id = 0; id <= 132; ++id) AddOptionFilter(static_cast<eQLxOptions>(id));
  }
};

// A registry store in a fresh temporary folder holding the translators' key,
// removed again at the end.
class TemporaryRegistry {
 public:
  TemporaryRegistry() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/qlx-bench-registry-XXXXXX";
    if (mkdtemp(pattern.data())) m_folder = pattern;
    standin::SetRegistryFolder(m_folder);
    const std::wstring translators = ZOxUtil::GetAppRegistryKey() + L"\\" + ZOxUtil::GetTranslatorsKeyString();
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, translators.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) == ERROR_SUCCESS)
      RegCloseKey(key);
  }
  ~TemporaryRegistry() {
    standin::ReloadRegistry();
    std::error_code ignored;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
  }
  TemporaryRegistry(const TemporaryRegistry&) = delete;
  TemporaryRegistry& operator=(const TemporaryRegistry&) = delete;

  bool Ready() const { return !m_folder.empty(); }

 private:
  std::string m_folder;
};

void OptionsXmlRoundTrip(benchmark::State& state) {
  ImportManager writer;
  ImportManager reader;
  for (auto _ : state) {
    NQxXmlElement host(L"Host");
    writer.WriteXMLOptionsData(host);
    NQxXmlElement parsed;
    parsed.loadXml(host.xml());
    reader.ReadXMLOptionsData(parsed, false);
    benchmark::DoNotOptimize(&reader);
  }
}
BENCHMARK(OptionsXmlRoundTrip)->Unit(benchmark::kMicrosecond);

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
