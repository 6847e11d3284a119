#pragma once
// What the options-manager tests share: a manager whose protected set-up and
// correction a test can call, and a fixture with the module attached that reads
// values "from a store" (a name/value map), so that their read flags are set.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/automation/NameValueMap.h"
#include "platform/standin/AutomationControls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/Registry.h"
#include "platform/zox/ZOxUtil.h"
#include "QLxOptionsValueFields.h"
#include "services/QLxOptionsManager.h"
#include "support/AttachedModule.h"
#include "support/ScratchFolder.h"

class ExposedOptionsManager : public QLxOptionsManager {
 public:
  // Defaults and keys of the direction; the name/value-map channel by default.
  explicit ExposedOptionsManager(bool import = true, QLxOptionsDataType channel = QLxNameValueMapDataType,
                                 eNeutralTransType type = eNeutralTransStandard)
      : m_transType(type) {
    InitOptionsDefaultData(channel, import, false);
  }

  eNeutralTransType getTransType() override { return m_transType; }

  using QLxOptionsManager::AddCommonOptionsFilter;
  using QLxOptionsManager::AddOptionEnvFilter;
  using QLxOptionsManager::AddOptionFilter;
  using QLxOptionsManager::CorrectCommonOptionsData;
  using QLxOptionsManager::FixDefaultValue;
  using QLxOptionsManager::InitOptionsDefaultData;
  using QLxOptionsManager::ReadOptionsData;
  using QLxOptionsManager::ReadOptionsdata;
  using QLxOptionsManager::UpdateOptionValue;

  void Support(std::initializer_list<eQLxOptions> ids) {
    for (eQLxOptions id : ids) AddOptionFilter(id);
  }
  void SupportEnv(std::initializer_list<eQLxOptions> ids) {
    for (eQLxOptions id : ids) AddOptionEnvFilter(id);
  }

 private:
  eNeutralTransType m_transType;
};

class OptionsManagerFixture : public AttachedModule {
 protected:
  // Reads the entries as a name/value map, so that each option found is "read".
  static void ReadFromMap(QLxOptionsManager& manager, const std::vector<standin::NameValueEntry>& entries,
                          const QLxAlternateKeyMap* alternates = nullptr) {
    CComPtr<NameValueMap> map = standin::NewNameValueMap(entries);
    manager.ReadOptionsData(QLxNameValueMapDataType, alternates, L"", map);
  }
  static bool WasRead(const QLxOptionsManager& manager, eQLxOptions id, bool main = true) {
    QLxOptionsValue ignored;
    return manager.ExistedOption(id, ignored, main);
  }
  // The registry in the test's own folder, with the translators' key made.
  void UseScratchRegistry() {
    ASSERT_FALSE(m_registryFolder.Path().empty());
    standin::SetRegistryFolder(m_registryFolder.Path());
    std::wstring path = ZOxUtil::GetAppRegistryKey() + L"\\" + ZOxUtil::GetTranslatorsKeyString();
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &m_translatorsKey, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    if (m_translatorsKey) RegCloseKey(m_translatorsKey);
    AttachedModule::TearDown();
  }
  static bool Supported(const QLxOptionsManager& manager, eQLxOptions id) {
    QLxOptionsValue ignored;
    return manager.SupportedOption(id, ignored);
  }

  ScratchFolder m_registryFolder;
  HKEY m_translatorsKey = nullptr;  // open while the test runs (UseScratchRegistry)
};
