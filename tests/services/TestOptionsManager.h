#pragma once
// An options manager whose set-up a test drives: it opens the protected filters
// and records the calls of the translator hook ReadOptionsdata(bool, bool),
// running `onReadOptionsdata` there when set.
#include <functional>
#include <utility>
#include <vector>

#include "services/QLxOptionsManager.h"

class TestOptionsManager : public QLxOptionsManager {
 public:
  // Defaults and keys of the direction, for a read from `channel`.
  explicit TestOptionsManager(bool import, QLxOptionsDataType channel = QLxRegistryDataType) {
    InitOptionsDefaultData(channel, import, false);
  }

  using QLxOptionsManager::AddOptionEnvFilter;
  using QLxOptionsManager::AddOptionFilter;
  using QLxOptionsManager::ReadOptionsdata;

  void ReadOptionsdata(bool first, bool second) override {
    hookCalls.emplace_back(first, second);
    if (onReadOptionsdata) onReadOptionsdata(*this);
  }

  std::vector<std::pair<bool, bool>> hookCalls;
  std::function<void(TestOptionsManager&)> onReadOptionsdata;
};
