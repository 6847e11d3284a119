/*
 * Finds scene nodes by an object's serial number together with a tag type, in one process-wide map
 * that the reset hook empties.
 */
#include "platform/jp/JPxSceneTagMap.h"

#include "platform/jp/JPxSceneNode.h"
#include "platform/standin/Controls.h"

namespace {
const standin::detail::ResetHook g_reset([] { JPxSceneTagMap::Get().Clear(); });
}  // namespace

JPxSceneTagMap& JPxSceneTagMap::Get() {
  static auto* map = new JPxSceneTagMap();  // outlives module unloads
  return *map;
}

JPxSceneNode* JPxSceneTagMap::Lookup(const NHeRef<NHeIDed>& object, int tagType) const {
  if (!object.HasTarget()) return nullptr;
  const NHeRef<JPxSceneNode>* found = m_nodes.Find(object.GetSerial(), tagType);
  // An entry stays after its node is deleted, so a found entry can still answer null.
  return found ? found->GetTarget() : nullptr;
}

void JPxSceneTagMap::Add(const NHeRef<NHeIDed>& object, int tagType, JPxSceneNode* node) {
  m_nodes.Insert(object.GetSerial(), tagType) = NHeRef<JPxSceneNode>(node);
}
