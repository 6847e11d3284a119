#include "platform/standin/JpControls.h"

#include "platform/jp/JPxSceneRoot.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/yk/YKxSceneDoc.h"

namespace standin::detail {

struct SceneRootAccess {
  static void AddWorldBox(JPxSceneRoot& root, const HyGeBox3d& box) { root.m_boxes.push_back(box); }
};

}  // namespace standin::detail

namespace standin {

void AddSceneBox(YKxSceneDoc* document, const HyGeBox3d& box) {
  if (document) detail::SceneRootAccess::AddWorldBox(*document->GetSceneRoot(), box);
}

JPxSceneNode* AddSceneNode(NHeIDed* object, int tagType, LONG nodeId) {
  if (!object || !object->GetSegment()) return nullptr;
  auto* node = object->GetSegment()->Create<JPxSceneNode>(nodeId);
  JPxSceneTagMap::Get().Add(NHeRef<NHeIDed>(object), tagType, node);
  return node;
}

}  // namespace standin
