#pragma once
// The options manager of the tests, as a translator sets one up:
//  - TestOptionsManager manager(import, channel): the defaults and keys of the
//    direction, for a read from `channel` (the registry unless given);
//  - TestOptionsManager options({{eQLxOptions::ImportSolid, true},
//                                {eQLxOptions::CreateSurfIndex, LONG(3)}}):
//    an import manager for the name/value-map channel with exactly the options
//    named supported, with the values given (and environment options after).
// It opens the protected filters and records the calls of the translator hook
// ReadOptionsdata(bool, bool), running `onReadOptionsdata` there when set.
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "services/QLxOptionsManager.h"

class TestOptionsManager : public QLxOptionsManager {
 public:
  using Setting = std::pair<eQLxOptions, QLxOptionsValue>;

  explicit TestOptionsManager(bool import, QLxOptionsDataType channel = QLxRegistryDataType) {
    InitOptionsDefaultData(channel, import, false);
  }
  explicit TestOptionsManager(std::initializer_list<Setting> settings = {},
                              std::initializer_list<Setting> environment = {}) {
    InitOptionsDefaultData(QLxNameValueMapDataType, true, false);
    for (const Setting& s : settings) Set(s.first, s.second);
    for (const Setting& s : environment) SetEnv(s.first, s.second);
  }

  using QLxOptionsManager::AddOptionEnvFilter;
  using QLxOptionsManager::AddOptionFilter;
  using QLxOptionsManager::ReadOptionsdata;

  // Supports the option (with its default record) and gives it the value.
  void Set(eQLxOptions id, const QLxOptionsValue& value) {
    AddOptionFilter(id);
    SetOptionValue(id, value);
  }
  void SetEnv(eQLxOptions id, const QLxOptionsValue& value) {
    AddOptionEnvFilter(id);
    SetOptionEnvValue(id, value);
  }

  void ReadOptionsdata(bool first, bool second) override {
    hookCalls.emplace_back(first, second);
    if (onReadOptionsdata) onReadOptionsdata(*this);
  }

  std::vector<std::pair<bool, bool>> hookCalls;
  std::function<void(TestOptionsManager&)> onReadOptionsdata;
};
