#pragma once
// The translation type an options manager reports (getTransType). Any 32-bit
// value may be reported; only 1 changes the option model: a translation of type
// 1 has no "Link Visibility" option (43), neither key nor default.
#include <cstdint>

enum eNeutralTransType : std::int32_t {
  eNeutralTransWithoutLinkVisibility = 1,
  eNeutralTransStandard = 2,  // what the base options manager reports
};
