// What the registry store costs when many values go under one key: a key is
// created, N values are set through it and it is closed (the file is written),
// then the tree is read again from its file as a new process would and every
// value is queried. The time should grow with N, not with N squared.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchRegistryFolder.h"
#include "platform/win/Registry.h"

namespace {

void RegistryValuesUnderOneKey(benchmark::State& state) {
  BenchRegistryFolder folder;
  if (!folder.Ready()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const auto count = static_cast<DWORD>(state.range(0));
  std::wstring name;
  for (auto _ : state) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Bench\\Values", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
      state.SkipWithError("cannot create the key");
      return;
    }
    for (DWORD i = 0; i < count; ++i) {
      name = L"Value " + std::to_wstring(i);
      RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), sizeof i);
    }
    if (RegCloseKey(key) != ERROR_SUCCESS) {
      state.SkipWithError("the values were not written");
      return;
    }
    standin::ReloadRegistry();
    RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Bench\\Values", 0, KEY_READ, &key);
    DWORD found = 0;
    for (DWORD i = 0; i < count; ++i) {
      name = L"Value " + std::to_wstring(i);
      DWORD value = 0, bytes = sizeof value;
      if (RegQueryValueExW(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &bytes) ==
              ERROR_SUCCESS &&
          value == i)
        ++found;
    }
    RegCloseKey(key);
    if (found != count) {
      state.SkipWithError("values were lost");
      return;
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(RegistryValuesUnderOneKey)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
