#pragma once
// The scene library's data helpers: the process-wide scene tag map.
#include "platform/jp/JPxSceneTagMap.h"

struct JPxDataUtil {
  static JPxSceneTagMap* GetSceneTagMap() { return &JPxSceneTagMap::Get(); }
};
