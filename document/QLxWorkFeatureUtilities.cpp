// Collection of a document's exportable work features, and their ids and names.
#include "document/QLxWorkFeatureUtilities.h"

#include "document/QLxVrnUtils.h"
#include "platform/kn/KNxBrowserUtil.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/pl/PLxAbsPath.h"
#include "platform/pl/PLxContext.h"
#include "platform/pl/PLxDocManager.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KJxDocUtil.h"
#include "platform/yk/KYxPartDoc.h"
#include "services/QLxIdUtils.h"

namespace {

// The geometry of a node of the kind, unless the node shows base geometry or
// the geometry belongs to a UCS.
template <class Node, class Geometry, class Getter>
NHeRef<Geometry> ownGeometry(const NHeRef<JPxSceneNode>& candidate, Getter getter) {
  // A candidate of another kind leaves this typed reference empty, so the test below doubles as
  // the kind filter and callers may pass any scene node.
  NHeRef<Node> node(candidate);
  if (!node.HasTarget() || node->IsBaseGeometry()) return {};
  NHeRef<Geometry> geometry((node.GetTarget()->*getter)());
  // Geometry that belongs to a UCS is turned away here, so it is not collected as a feature of its
  // own beside that UCS.
  if (!geometry.HasTarget() || geometry->GetUCS().HasTarget()) return {};
  return geometry;
}

// The geometry of the first wanted filter that accepts the candidate.
NHeRef<KNxNode> exportedGeometry(const NHeRef<JPxSceneNode>& candidate, const ZEP::FilterOptions& filter) {
  // A wanted kind that rejects the candidate falls through to the next one. With only axes and
  // points wanted, a point node skips the plane test, gets an empty line from the axis test and is
  // returned by the point test.
  if (filter.WantWorkPlane())
    if (NHeRef<KNxPlane> plane = QLxWorkFeatureUtilities::IsExportableWorkPlaneNode(candidate); plane.HasTarget())
      return plane;
  if (filter.WantWorkAxis())
    if (NHeRef<KNxLine3> line = QLxWorkFeatureUtilities::IsExportableWorkAxisNode(candidate); line.HasTarget())
      return line;
  if (filter.WantWorkPoint())
    if (NHeRef<KNxPoint3> point = QLxWorkFeatureUtilities::IsExportableWorkPointNode(candidate); point.HasTarget())
      return point;
  if (filter.WantCoordSys())
    if (NHeRef<KNxUCS> ucs = QLxWorkFeatureUtilities::IsExportableUCSNode(candidate); ucs.HasTarget()) return ucs;
  return {};
}

// Shared end of the four GetObjectIdAndLabel overloads. The geometry is tested before either
// output is written, which is what keeps both untouched on a false return.
bool idAndLabel(const NHeRef<KNxNode>& geometry, const ZEP::UTF8String& parentId, const char* kind,
                ZEP::UTF8String& id, ZEP::UTF16String& label) {
  if (!geometry.HasTarget()) return false;
  label = ZEP::UTF16String(geometry->GetName());
  id = QLxIdUtils::CreateFeatureGPID(geometry, parentId, kind);
  return true;
}

}  // namespace

// Takes its candidates from the assembly scene or the active part node, then passes each through
// three tests: wanted kind, position against the stop node, visibility. A document that is neither
// an assembly nor a part leaves the candidates empty, so nothing is appended.
void QLxWorkFeatureUtilities::GetWorkFeatures(YKxSceneDoc* document, const ZEP::FilterOptions* filter,
                                              std::vector<NHeRef<JPxSceneNode>>& nodes,
                                              std::map<NHeRef<JPxSceneNode>, bool>& visibility,
                                              QLxViewTypeEnum viewType) {
  if (!filter) return;
  std::vector<NHeRef<JPxSceneNode>> candidates;
  // Stays empty for an assembly, and for a part without a model or a stop node. The position test
  // in the loop is then skipped and no candidate is dropped for its place in the browser.
  NHeRef<KNxNode> stopNode;
  if (auto* assembly = dynamic_cast<HJxAssmDoc*>(document)) {
    if (JPxGroupNode* scene = assembly->GetAssemblyScene()) candidates = scene->GetChildren();
  } else if (auto* part = dynamic_cast<KYxPartDoc*>(document)) {
    JPxGroupNode* active = part->GetActivePartNode();
    if (!active) return;
    candidates = active->GetChildren();
    if (NHeRef<KNxPart> model = part->GetPart(); model.HasTarget()) stopNode = model->GetStopNode();
  }

  for (const NHeRef<JPxSceneNode>& candidate : candidates) {
    const NHeRef<KNxNode> geometry = exportedGeometry(candidate, *filter);
    if (!geometry.HasTarget()) continue;
    // The position is compared through the geometry, not the scene node, because the stop node is
    // itself a model node.
    if (stopNode.HasTarget() && !KNxBrowserUtil::IsAnyNode1AboveAnyNode2(geometry, stopNode)) continue;
    const bool visible = QLxVrnUtils::IsEntityVisible(document, KNxPassiveOccPath(), geometry, viewType, true);
    // Skipping before both writes keeps the two outputs in step: an unwanted invisible node gets
    // neither a list entry nor a visibility value.
    if (!visible && !filter->WantInvisibleWorkFeature()) continue;
    // The map entry is overwritten while the list only grows. Collecting the same three nodes
    // twice into the same containers gives six list entries but still three visibility values.
    visibility[candidate] = visible;
    nodes.push_back(candidate);
  }
}

NHeRef<KNxPlane> QLxWorkFeatureUtilities::IsExportableWorkPlaneNode(const NHeRef<JPxSceneNode>& node) {
  return ownGeometry<HVxWorkplaneNode, KNxPlane>(node, &HVxWorkplaneNode::GetPlane);
}

NHeRef<KNxLine3> QLxWorkFeatureUtilities::IsExportableWorkAxisNode(const NHeRef<JPxSceneNode>& node) {
  return ownGeometry<HVxWorkaxisNode, KNxLine3>(node, &HVxWorkaxisNode::GetLine);
}

NHeRef<KNxPoint3> QLxWorkFeatureUtilities::IsExportableWorkPointNode(const NHeRef<JPxSceneNode>& node) {
  return ownGeometry<HVxWorkpointNode, KNxPoint3>(node, &HVxWorkpointNode::GetPoint);
}

// The node's kind is the only test made here, without the base-geometry and owner checks of
// ownGeometry. A node of another kind gives an empty reference.
NHeRef<KNxUCS> QLxWorkFeatureUtilities::IsExportableUCSNode(const NHeRef<JPxSceneNode>& node) {
  NHeRef<HVxUCSNode> ucsNode(node);
  return ucsNode.HasTarget() ? NHeRef<KNxUCS>(ucsNode->GetUCS()) : NHeRef<KNxUCS>();
}

// The export filters are not applied in these overloads, so a base-geometry node also gets an id
// and a label. The node is tested here and its geometry in idAndLabel. The kind text becomes part
// of the id, so changing it changes the ids of that kind.
bool QLxWorkFeatureUtilities::GetObjectIdAndLabel(const NHeRef<HVxUCSNode>& node, const ZEP::UTF8String& parentId,
                                                  ZEP::UTF8String& id, ZEP::UTF16String& label) {
  if (!node.HasTarget()) return false;
  return idAndLabel(NHeRef<KNxNode>(NHeRef<KNxUCS>(node->GetUCS())), parentId, "UCS", id, label);
}

bool QLxWorkFeatureUtilities::GetObjectIdAndLabel(const NHeRef<HVxWorkaxisNode>& node,
                                                  const ZEP::UTF8String& parentId, ZEP::UTF8String& id,
                                                  ZEP::UTF16String& label) {
  if (!node.HasTarget()) return false;
  return idAndLabel(NHeRef<KNxNode>(NHeRef<KNxLine3>(node->GetLine())), parentId, "Workaxis", id, label);
}

bool QLxWorkFeatureUtilities::GetObjectIdAndLabel(const NHeRef<HVxWorkplaneNode>& node,
                                                  const ZEP::UTF8String& parentId, ZEP::UTF8String& id,
                                                  ZEP::UTF16String& label) {
  if (!node.HasTarget()) return false;
  return idAndLabel(NHeRef<KNxNode>(NHeRef<KNxPlane>(node->GetPlane())), parentId, "Workplane", id, label);
}

bool QLxWorkFeatureUtilities::GetObjectIdAndLabel(const NHeRef<HVxWorkpointNode>& node,
                                                  const ZEP::UTF8String& parentId, ZEP::UTF8String& id,
                                                  ZEP::UTF16String& label) {
  if (!node.HasTarget()) return false;
  return idAndLabel(NHeRef<KNxNode>(NHeRef<KNxPoint3>(node->GetPoint())), parentId, "Workpoint", id, label);
}

void QLxWorkFeatureUtilities::GetWorkFeatureName(const NHeRef<NHeIDed>& object, std::wstring& name) {
  YKxSceneDoc* document = KJxDocUtil::DocumentOf(object.GetTarget());
  PLxDocManager* manager = document ? PLxDocManager::Of(document) : nullptr;
  PLxBrowserNode* browserNode = manager ? manager->GetBrowserNode(object) : nullptr;
  // One test covers three failures, since a missing document or manager also leaves the browser
  // node null. Past this line the manager is known to be set.
  if (!browserNode) return;
  // The label is asked for in a context, here that of the default arrangement. The path is a named
  // local declared first, so it outlives the context built from it.
  const PLxAbsPath path(manager->DefaultArrangement());
  const PLxContext context(path);
  name = browserNode->GetLabel(context);
}
