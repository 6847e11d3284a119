/*
 * Creates a scene node in an object's own segment and registers it under a tag type; objects
 * without a segment get null.
 */
#include "platform/standin/SceneControls.h"

#include "platform/jp/JPxSceneTagMap.h"
#include "platform/nhe/NHeSegment.h"

namespace standin {

JPxSceneNode* AddSceneNode(NHeIDed* object, int tagType, LONG nodeId) {
  if (!object || !object->GetSegment()) return nullptr;
  auto* node = object->GetSegment()->Create<JPxSceneNode>(nodeId);
  JPxSceneTagMap::Get().Add(NHeRef<NHeIDed>(object), tagType, node);
  return node;
}

}  // namespace standin
