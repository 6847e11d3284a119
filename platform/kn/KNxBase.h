#pragma once
// The design-data base: its class GUID names the kind of design data a new part
// document is created for.
#include "platform/zox/ZOxGUID.h"

struct KNxBase {
  static constexpr ZOxGUID g_guid = {0x5A1E0C31, 0x7B22, 0x4D1E, {0x9C, 0x11, 0x20, 0x4B, 0x61, 0x0A, 0x3D, 0x01}};
};
