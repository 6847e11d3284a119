#pragma once
// The scene library's data helpers: the process's scene tag map.
#include "platform/jp/JPxSceneTagMap.h"

namespace JPxDataUtil {
inline JPxSceneTagMap* GetSceneTagMap() { return &JPxSceneTagMap::Get(); }
}  // namespace JPxDataUtil
