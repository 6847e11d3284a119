#pragma once
// The assembly library's path conversions. PathToPath gives the occurrence a
// scene path shows: the occurrence the host recorded for the path's top node
// (standin::MapSceneNodeToOccurrence). False, with the output untouched, for an
// invalid path or a top node the host knows no occurrence of.
#include "platform/jp/JPxScenePath.h"
#include "platform/kn/KNxOccurrencePath.h"

namespace HJxPathUtil {
bool PathToPath(const JPxScenePath& scenePath, KNxOccurrencePath& occurrencePath);
}
