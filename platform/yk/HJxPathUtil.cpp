/*
 * Converts between scene paths and occurrence paths by looking them up in two maps, one for each
 * direction. MapSceneNodeToOccurrence fills both, and the reset hook empties both together so that
 * they stay in step.
 */
#include "platform/yk/HJxPathUtil.h"

#include <cstdint>
#include <map>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"

namespace {
std::map<std::uint64_t, KNxOccurrencePath>& occurrences() {
  static auto* map = new std::map<std::uint64_t, KNxOccurrencePath>();  // outlives module unloads
  return *map;
}
// The scene node recorded for each occurrence, by its passive keys.
std::map<std::vector<ULONG>, NHeRef<JPxSceneNode>>& sceneNodes() {
  static auto* map = new std::map<std::vector<ULONG>, NHeRef<JPxSceneNode>>();  // outlives module unloads
  return *map;
}
const standin::detail::ResetHook g_reset([] {
  occurrences().clear();
  sceneNodes().clear();
});
}  // namespace

bool HJxPathUtil::PathToPath(const JPxScenePath& scenePath, KNxOccurrencePath& occurrencePath) {
  if (!scenePath.IsValid()) return false;
  // Only the top node's serial is the key, so paths that share a top node give the same
  // occurrence.
  auto it = occurrences().find(scenePath.Top().GetSerial());
  if (it == occurrences().end()) return false;
  occurrencePath = it->second;
  return true;
}

bool HJxPathUtil::PathToPath(const KNxOccurrencePath& occurrencePath, JPxScenePath& scenePath, bool /*flag*/) {
  auto it = sceneNodes().find(occurrencePath.MakePassiveOccPath().GetKeys());
  // A recorded node that has since gone counts as not found, and the caller's scenePath is left as
  // it was.
  if (it == sceneNodes().end() || !it->second.HasTarget()) return false;
  scenePath = JPxScenePath({it->second});
  return true;
}

namespace standin {
void MapSceneNodeToOccurrence(const JPxSceneNode* node, const KNxOccurrencePath& occurrence) {
  if (!node) return;
  occurrences()[node->GetSerial()] = occurrence;
  // The later node wins here: after nodes 7 and 9 are mapped to keys 3/4, both serials lead to
  // that occurrence, but 3/4 leads back only to node 9.
  sceneNodes()[occurrence.MakePassiveOccPath().GetKeys()] = NHeRef<JPxSceneNode>(const_cast<JPxSceneNode*>(node));
}
}  // namespace standin
