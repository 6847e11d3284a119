/*
 * Builds the scene nodes of work points, axes and planes. The three BuildSceneNode methods share
 * one template, which checks the arguments, creates the node in the document's segment and passes
 * it to Place. Place journals the node, registers it in the scene tag map and, in an assembly,
 * hangs it under the assembly scene. The remaining methods handle a work plane's display list, box
 * and invalidations.
 */
#include "platform/jp/HVxWorkFeatureNodeBuild.h"

#include "platform/jp/HVxWorkaxisNode.h"
#include "platform/jp/HVxWorkplaneNode.h"
#include "platform/jp/HVxWorkpointNode.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/HJxAssmDoc.h"

namespace {
const standin::detail::FailurePoint g_buildFails{
    "HVxWorkpointNode::BuildSceneNode", "HVxWorkaxisNode::BuildSceneNode", "HVxWorkplaneNode::BuildSceneNode"};

// Node supplies the class to create and its kTagType, so a further node type needs that constant
// and a constructor taking the component and the geometry. The call text serves both as failure
// name and as journal prefix, so it must match an entry of g_buildFills.
template <class Node, class Geometry>
Node* build(const char* call, const NHeRef<KNxComponent>& component, YKxSceneDoc* document,
            const NHeRef<Geometry>& geometry, bool flag) {
  // The order matters: the document is tested before its segment is read, and ShouldFail is asked
  // last, when the arguments have passed. The component is not checked.
  if (!document || !document->GetSegment() || !geometry.HasTarget() || standin::detail::ShouldFail(call))
    return nullptr;
  Node* node = document->GetSegment()->Create<Node>(component, geometry);
  HVxWorkFeatureNodeBuild::Place(call, document, node, NHeRef<NHeIDed>(geometry), Node::kTagType, flag);
  return node;
}
}  // namespace

bool HVxWorkFeatureNodeBuild::Place(const char* call, YKxSceneDoc* document, JPxSceneNode* node,
                                    const NHeRef<NHeIDed>& geometry, int tagType, bool flag) {
  if (!node) return false;
  standin::detail::Record(std::string(call) + " " + std::to_string(node->GetNodeId()) + " " + (flag ? "1" : "0"));
  // Registration happens for every document type, before the assembly test.
  JPxSceneTagMap::Get().Add(geometry, tagType, node);
  // The cast gives null for a document that is not an assembly. Then, or when the assembly has no
  // scene, the node gets no parent here, yet Place still returns true.
  if (auto* assembly = dynamic_cast<HJxAssmDoc*>(document))
    if (JPxGroupNode* scene = assembly->GetAssemblyScene()) scene->AddChild(node);
  return true;
}

HVxWorkpointNode* HVxWorkpointNode::BuildSceneNode(const NHeRef<KNxComponent>& component, YKxSceneDoc* document,
                                                   const NHeRef<KNxPoint3>& point, bool flag) {
  return build<HVxWorkpointNode>("HVxWorkpointNode::BuildSceneNode", component, document, point, flag);
}

HVxWorkaxisNode* HVxWorkaxisNode::BuildSceneNode(const NHeRef<KNxComponent>& component, YKxSceneDoc* document,
                                                 const NHeRef<KNxLine3>& axis, bool flag) {
  return build<HVxWorkaxisNode>("HVxWorkaxisNode::BuildSceneNode", component, document, axis, flag);
}

HVxWorkplaneNode* HVxWorkplaneNode::BuildSceneNode(const NHeRef<KNxComponent>& component, YKxSceneDoc* document,
                                                   const NHeRef<KNxPlane>& plane, bool flag) {
  return build<HVxWorkplaneNode>("HVxWorkplaneNode::BuildSceneNode", component, document, plane, flag);
}

// The list is created on the first call and reused afterwards. A node outside a segment gets null,
// and a later call tries again.
JPxDisplayList* HVxWorkplaneNode::GetDisplayList() {
  if (!m_displayList && GetSegment()) m_displayList = GetSegment()->Create<JPxDisplayList>();
  return m_displayList;
}

// Each call replaces the earlier box, list and label together. The corners are stored as given,
// without being sorted.
void HVxWorkplaneNode::UpdateBox(const HyGePoint3d& lowerLeft, const HyGePoint3d& upperRight, JPxDisplayList* list,
                                 const std::wstring& label) {
  standin::detail::Record("HVxWorkplaneNode::UpdateBox " + standin::detail::Narrow(label));
  m_lowerLeft = lowerLeft;
  m_upperRight = upperRight;
  m_boxList = list;
  m_boxLabel = label;
  m_hasBox = true;
}

// Counts and journals the request; neither argument changes what is counted.
void HVxWorkplaneNode::Invalidate(bool all, int kind) {
  ++m_invalidations;
  standin::detail::Record("HVxWorkplaneNode::Invalidate " + std::to_string(GetNodeId()) + " " + (all ? "1" : "0") +
                          " " + std::to_string(kind));
}
