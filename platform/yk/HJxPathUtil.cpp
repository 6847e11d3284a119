#include "platform/yk/HJxPathUtil.h"

#include <cstdint>
#include <map>

#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"

namespace {
std::map<std::uint64_t, KNxOccurrencePath>& occurrences() {
  static auto* map = new std::map<std::uint64_t, KNxOccurrencePath>();  // outlives module unloads
  return *map;
}
const standin::detail::ResetHook g_reset([] { occurrences().clear(); });
}  // namespace

bool HJxPathUtil::PathToPath(const JPxScenePath& scenePath, KNxOccurrencePath& occurrencePath) {
  if (!scenePath.IsValid()) return false;
  auto it = occurrences().find(scenePath.Top().GetSerial());
  if (it == occurrences().end()) return false;
  occurrencePath = it->second;
  return true;
}

namespace standin {
void MapSceneNodeToOccurrence(const JPxSceneNode* node, const KNxOccurrencePath& occurrence) {
  if (node) occurrences()[node->GetSerial()] = occurrence;
}
}  // namespace standin
