#pragma once
// An import options manager for report tests: the import defaults installed,
// then exactly the options a test names supported, with the values it gives.
//   ReportOptions options({{eQLxOptions::ImportSolid, true},
//                          {eQLxOptions::CreateSurfIndex, LONG(3)}});
#include <initializer_list>
#include <utility>

#include "services/QLxOptionsManager.h"

class ReportOptions : public QLxOptionsManager {
 public:
  using Setting = std::pair<eQLxOptions, QLxOptionsValue>;

  explicit ReportOptions(std::initializer_list<Setting> settings = {},
                         std::initializer_list<Setting> environment = {}) {
    InitOptionsDefaultData(QLxNameValueMapDataType, true, false);
    for (const Setting& s : settings) Set(s.first, s.second);
    for (const Setting& s : environment) SetEnv(s.first, s.second);
  }

  // Supports the option (with its default record) and gives it the value.
  void Set(eQLxOptions id, const QLxOptionsValue& value) {
    AddOptionFilter(id);
    SetOptionValue(id, value);
  }
  void SetEnv(eQLxOptions id, const QLxOptionsValue& value) {
    AddOptionEnvFilter(id);
    SetOptionEnvValue(id, value);
  }
};
