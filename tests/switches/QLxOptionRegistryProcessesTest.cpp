// Option values kept in the registry survive into a new process: the first
// suite writes them into the registry file of the folder named by
// QLX_OPTION_REGISTRY_FOLDER, the second, run afterwards in a process of its
// own (Switches.cmake), reads them back and removes the folder. Without the
// variable both suites skip. Many values under one key, written together when
// the key closes, survive in the same way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/win/Registry.h"
#include "services/OptionChannelFixture.h"
#include "services/QLxOptionChannels.h"
#include "support/TestOptionsManager.h"

namespace {

class OptionRegistryProcess : public OptionChannelFixture {
 protected:
  void SetUp() override {
    OptionChannelFixture::SetUp();
    const char* folder = std::getenv("QLX_OPTION_REGISTRY_FOLDER");
    // Skipping in SetUp keeps the test body from running, so remove_all is never called with an
    // empty path. An empty value counts as unset.
    if (!folder || !*folder) GTEST_SKIP() << "QLX_OPTION_REGISTRY_FOLDER is not set";
    m_folder = folder;
    standin::SetRegistryFolder(m_folder);
  }

  std::string m_folder;
};

using OptionRegistryFirstProcess = OptionRegistryProcess;
using OptionRegistrySecondProcess = OptionRegistryProcess;

const std::wstring kText = optionsamples::kText;
const std::wstring kManyKey = L"Software\\QLx Processes\\Many";
// Value 0 to Value 999, each storing its own number, so that a mixed-up value shows as well as a
// lost one.
constexpr DWORD kMany = 1000;

std::wstring manyName(DWORD i) { return L"Value " + std::to_wstring(i); }

TEST_F(OptionRegistryFirstProcess, WritesEveryRegistryKind) {
  // Clears what an earlier run left. SetUp has already named this folder to the registry, so it is
  // named again once the files are gone.
  std::filesystem::remove_all(m_folder);
  standin::SetRegistryFolder(m_folder);
  MakeTranslatorsKey();
  for (const auto& sample : optionsamples::AllKinds())
    QLxOptionChannels::WriteRegistry(CString(sample.kind), sample.record);

  TestOptionsManager manager(false);
  manager.AddOptionFilter(eQLxOptions::WorkPlaneExport);
  manager.AddOptionFilter(eQLxOptions::ApplicationProtocolType);
  manager.SetOptionValue(eQLxOptions::WorkPlaneExport, QLxOptionsValue(false));
  manager.SetOptionValue(eQLxOptions::ApplicationProtocolType, QLxOptionsValue(LONG(2)));
  manager.WriteOptionsData(QLxRegistryDataType, nullptr);

  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kManyKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  for (DWORD i = 0; i < kMany; ++i)
    ASSERT_EQ(RegSetValueExW(key, manyName(i).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), sizeof i),
              ERROR_SUCCESS);
  // Has to come before the check for the file, as the values are written out on closing.
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_TRUE(std::filesystem::exists(standin::RegistryFile())) << "on disk for the next process to read";
}

TEST_F(OptionRegistrySecondProcess, ReadsThemBack) {
  for (const auto& sample : optionsamples::AllKinds()) {
    // Fresh for each sample: a kind past eQLxDoubleValue is not kept, and its read must return
    // false and leave the value at its defaults.
    QLxOptionsValue value;
    const bool kept = sample.record.m_type <= eQLxDoubleValue;
    EXPECT_EQ(QLxOptionChannels::ReadRegistry(CString(sample.kind), sample.record, value), kept) << sample.kind;
    EXPECT_EQ(FieldsOf(value), kept ? sample.expected : FieldsOf(QLxOptionsValue())) << sample.kind;
  }

  TestOptionsManager manager(false);
  manager.AddOptionFilter(eQLxOptions::WorkPlaneExport);
  manager.AddOptionFilter(eQLxOptions::ApplicationProtocolType);
  manager.ReadOptionsData(QLxRegistryDataType, nullptr, L"", nullptr);
  QLxOptionsValue value;
  EXPECT_TRUE(manager.ExistedOption(eQLxOptions::WorkPlaneExport, value, true));
  EXPECT_FALSE(value.m_bValue);
  EXPECT_TRUE(manager.ExistedOption(eQLxOptions::ApplicationProtocolType, value, true));
  EXPECT_EQ(value.m_lValue, 2);

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kManyKey.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD found = 0;
  for (DWORD i = 0; i < kMany; ++i) {
    // The size is both input and output, so it is set again before each query.
    DWORD stored = 0, bytes = sizeof stored;
    if (RegQueryValueExW(key, manyName(i).c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&stored), &bytes) ==
            ERROR_SUCCESS &&
        stored == i)
      ++found;
  }
  // Counting gives one failure with the number found, rather than one for each missing value.
  EXPECT_EQ(found, kMany);
  RegCloseKey(key);

  standin::ReloadRegistry();
  // Left until all reads are done; after this the second suite cannot pass again without the
  // first.
  std::filesystem::remove_all(m_folder);
}

}  // namespace
