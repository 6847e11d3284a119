/*
 * Writes scene state directly into members of the scene root and of the documents through small
 * access structs, while the functions around them do the null checks. Scene nodes take another
 * route: they are created in a segment and entered in the shared tag map.
 */
#include "platform/standin/JpControls.h"

#include "platform/jp/JPxGroupNode.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"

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

// Boxes accumulate: a further call appends another box and replaces none.
void AddSceneBox(YKxSceneDoc* document, const HyGeBox3d& box) {
  if (document) detail::SceneRootAccess::AddWorldBox(*document->GetSceneRoot(), box);
}

// The node is created in the object's own segment, so an object without a segment gets null and no
// tag map entry.
JPxSceneNode* AddSceneNode(NHeIDed* object, int tagType, LONG nodeId) {
  if (!object || !object->GetSegment()) return nullptr;
  auto* node = object->GetSegment()->Create<JPxSceneNode>(nodeId);
  JPxSceneTagMap::Get().Add(NHeRef<NHeIDed>(object), tagType, node);
  return node;
}

}  // namespace standin

namespace standin::detail {
struct DocSceneTopAccess {
  static void SetPart(KYxPartDoc* document, JPxGroupNode* node) {
    document->m_activePartNode = NHeRef<JPxGroupNode>(node);
  }
  static void SetAssembly(HJxAssmDoc* document, JPxGroupNode* node) {
    document->m_assemblyScene = NHeRef<JPxGroupNode>(node);
  }
};
}  // namespace standin::detail

namespace standin {
void SetActivePartNode(KYxPartDoc* document, JPxGroupNode* node) {
  if (document) detail::DocSceneTopAccess::SetPart(document, node);
}
void SetAssemblyScene(HJxAssmDoc* document, JPxGroupNode* node) {
  if (document) detail::DocSceneTopAccess::SetAssembly(document, node);
}
}  // namespace standin
