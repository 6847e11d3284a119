#pragma once
// The options manager the option benchmarks measure: an import manager
// supporting every option that has an import default.
#include "services/QLxOptionsManager.h"

class ImportManager : public QLxOptionsManager {
 public:
  ImportManager() {
    InitOptionsDefaultData(QLxRegistryDataType, true, false);
    for (int id = 0; id <= 132; ++id) AddOptionFilter(static_cast<eQLxOptions>(id));
  }
};
