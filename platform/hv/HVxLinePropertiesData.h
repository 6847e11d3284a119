#pragma once
// The line properties a translator gives imported sketch geometry: colour and
// line weight (the host's units). A plain value.
#include "platform/wl/WLxColor.h"

struct HVxLinePropertiesData {
  WLxColor colour;
  double weight = 0.0;
};
