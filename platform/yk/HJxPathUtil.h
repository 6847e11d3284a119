#pragma once
// The assembly library's path conversions. PathToPath gives the occurrence a
// scene path shows: the occurrence the host recorded for the path's top node
// (standin::MapSceneNodeToOccurrence). False, with the output untouched, for an
// invalid path or a top node the host knows no occurrence of.
// The other way, PathToPath(occurrence, scene path, flag) gives the scene path
// of the node recorded last for that occurrence (a path of that one node); the
// flag is the host's. False, with the output untouched, when no node is
// recorded for it or the node is gone.
#include "platform/jp/JPxScenePath.h"
#include "platform/kn/KNxOccurrencePath.h"

namespace HJxPathUtil {
bool PathToPath(const JPxScenePath& scenePath, KNxOccurrencePath& occurrencePath);
bool PathToPath(const KNxOccurrencePath& occurrencePath, JPxScenePath& scenePath, bool flag);
}
