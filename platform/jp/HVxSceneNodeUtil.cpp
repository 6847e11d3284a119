/*
 * Hides an object at two levels, its scene node and the design node behind it.
 */
#include "platform/jp/HVxSceneNodeUtil.h"

#include <memory>
#include <string>

#include "platform/jp/JPxSceneVisibilityAttr.h"
#include "platform/standin/Controls.h"

void HVxSceneNodeUtil::MakeNodeUserInvisible(const NHeRef<JPxSceneNode>& node, const NHeRef<KNxNode>& object) {
  if (!node.HasTarget()) return;
  standin::detail::Record("HVxSceneNodeUtil::MakeNodeUserInvisible " + std::to_string(node->GetNodeId()));
  node->GetAttributeStack(true)->Push(std::make_unique<JPxSceneVisibilityAttr>(false));
  // The object is optional: without one, just the scene node gets its invisible attribute.
  if (object.HasTarget()) object->SetVisible(false);
}
