// The work-feature import: creation, naming, hiding and the box of work planes.
#include "document/QLxWorkFeatureImporter.h"

#include "platform/hv/HVxCGUCSRequest.h"
#include "platform/jp/HVxSceneNodeUtil.h"
#include "platform/jp/HVxUCSNode.h"
#include "platform/jp/HVxWorkaxisNode.h"
#include "platform/jp/HVxWorkplaneNode.h"
#include "platform/jp/HVxWorkpointNode.h"
#include "platform/jp/JPxDataUtil.h"
#include "platform/kn/KNxBrowserUtil.h"
#include "platform/kn/KNxLineCopyLine.h"
#include "platform/kn/KNxPointCopyPoint.h"
#include "platform/kn/KNxPointLineNormalPlane.h"
#include "platform/mfc/CString.h"
#include "platform/yk/HJxAppearanceRequests.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"

namespace {

// The host's invalidation kind for a changed work-plane box.
constexpr int kBoxInvalidation = 6;

// The geometry, registered and named as a user's work feature.
template <class Geometry>
void settle(const NHeRef<Geometry>& geometry, const QLxWorkFeature& record, QLxVrnUtils::NameMap& names) {
  // Points, axes and planes share these steps, and each creator calls them before building the
  // scene node. The rename works with the importer's name map, which carries the names from one
  // feature to the next.
  geometry->SetGrounded(false);
  QLxVrnUtils::RegisterNHeRef(NHeRef<NHeIDed>(geometry));
  QLxVrnUtils::RenameNode(NHeRef<KNxNode>(geometry), CString(record.m_name.c_str()), names, false);
}

// In an assembly the node class builds the node with the document at hand; otherwise the node is
// created in the document's segment. A missing segment gives null, which the creators report as a
// failed record.
template <class Node, class Geometry>
Node* sceneNodeFor(bool assembly, YKxSceneDoc* document, NHeSegment* documentSegment,
                   const NHeRef<KNxComponent>& component, const NHeRef<Geometry>& geometry) {
  if (assembly) return Node::BuildSceneNode(component, document, geometry, false);
  return documentSegment ? documentSegment->Create<Node>(component, geometry) : nullptr;
}

// An empty component node gives an empty component, so the creators can pass the result on without
// a test of their own.
NHeRef<KNxComponent> logicalComponentOf(const NHeRef<HVxComponentNode>& node) {
  return node.HasTarget() ? node->GetLogicalComponent() : NHeRef<KNxComponent>();
}

void addToComponent(const NHeRef<HVxComponentNode>& componentNode, JPxSceneNode* node) {
  if (componentNode.HasTarget()) componentNode->AddChild(node);
}

}  // namespace

// The lists are not read here but when CreateWorkFeatures runs, so they must still exist then. A
// null list counts as empty, and a null featureObjects turns the output records off.
QLxWorkFeatureImporter::QLxWorkFeatureImporter(YKxSceneDoc* document, std::vector<QLxWorkPoint>* points,
                                               std::vector<QLxWorkAxis>* axes, std::vector<QLxWorkPlane>* planes,
                                               std::vector<QLxUCS>* coordinateSystems,
                                               std::vector<QLxWorkFeatureObj>* featureObjects, bool applyVisibility)
    : m_document(document),
      m_points(points),
      m_axes(axes),
      m_planes(planes),
      m_coordinateSystems(coordinateSystems),
      m_featureObjects(featureObjects),
      m_applyVisibility(applyVisibility) {}

QLxWorkFeatureImporter::~QLxWorkFeatureImporter() = default;

// A null output list has no bearing on this; just the four input lists count.
bool QLxWorkFeatureImporter::bHaveWorkFeature() const {
  return (m_points && !m_points->empty()) || (m_axes && !m_axes->empty()) || (m_planes && !m_planes->empty()) ||
         (m_coordinateSystems && !m_coordinateSystems->empty());
}

// A null document gives false, as the cast of a null pointer is null.
bool QLxWorkFeatureImporter::IsAssembly() const { return dynamic_cast<HJxAssmDoc*>(m_document) != nullptr; }

// Finds the fragment, component node and segments for the kind of document, collects the names in
// use, then runs the four creators. Having nothing to import is a success even without entities,
// as that test comes first. A document that is neither part nor assembly, or null, fails before
// anything is made.
eQLxStatus QLxWorkFeatureImporter::CreateWorkFeatures(WorkFeaturesEntities* entities) {
  if (!bHaveWorkFeature()) return kQLxStatusSuccess;
  if (!entities) return kQLxStatusFailed;

  NHeRef<KNxFragment> fragment;
  NHeRef<HVxComponentNode> componentNode;
  NHeSegment* designSegment = nullptr;
  NHeSegment* documentSegment = m_document ? m_document->GetSegment() : nullptr;
  // The two kinds differ in where geometry goes: a part supplies its DC segment and the fragment
  // of its model, an assembly takes both segment and fragment from its component.
  if (auto* part = dynamic_cast<KYxPartDoc*>(m_document)) {
    designSegment = part->GetDCSegment();
    componentNode = NHeRef<HVxComponentNode>(NHeRef<JPxGroupNode>(part->GetActivePartNode()));
    if (NHeRef<KNxPart> model = part->GetPart(); model.HasTarget()) fragment = model->GetFragment();
  } else if (auto* assembly = dynamic_cast<HJxAssmDoc*>(m_document)) {
    componentNode = NHeRef<HVxComponentNode>(NHeRef<JPxGroupNode>(assembly->GetAssemblyScene()));
    if (NHeRef<KNxComponent> model = assembly->GetComponent(); model.HasTarget()) {
      fragment = model->GetFragment();
      designSegment = model->GetSegment();
    }
  } else {
    return kQLxStatusFailed;
  }

  // Rebuilt on each run, so names from an earlier import are not carried over by the map itself.
  // Keys are in lower case, so "Plane1" in the browser is stored as "plane1" and the renaming can
  // disregard case.
  m_usedNames.clear();
  for (const NHeRef<KNxNode>& node : KNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(fragment)) {
    CString label(node->GetName());
    label.MakeLower();
    m_usedNames.emplace(label, 0);
  }

  // Each creator runs even if one before it failed, so one bad kind does not keep the others out.
  // Their separate failure codes are reduced to kQLxStatusFailed at the end.
  const eQLxStatus points = CreateWorkPoint(fragment, componentNode, designSegment, documentSegment,
                                            entities->m_workPoints);
  const eQLxStatus axes = CreateWorkAxis(fragment, componentNode, designSegment, documentSegment,
                                         entities->m_workAxes);
  const eQLxStatus planes = CreateWorkPlane(fragment, componentNode, designSegment, documentSegment,
                                            entities->m_workPlanes);
  const eQLxStatus systems = CreateCoordinateSystem(fragment, componentNode, designSegment, documentSegment,
                                                    entities->m_coordinateSystems);
  const bool failed = points != kQLxStatusSuccess || axes != kQLxStatusSuccess || planes != kQLxStatusSuccess ||
                      systems != kQLxStatusSuccess;
  return failed ? kQLxStatusFailed : kQLxStatusSuccess;
}

// Handles each record on its own: a failure sets the status and moves on, so the other points are
// still imported. The status therefore says that at least one point failed, not that none was
// made.
eQLxStatus QLxWorkFeatureImporter::CreateWorkPoint(const NHeRef<KNxFragment>& fragment,
                                                   const NHeRef<HVxComponentNode>& componentNode,
                                                   NHeSegment* designSegment, NHeSegment* documentSegment,
                                                   std::map<ZEP::UTF8String, NHeRef<KNxPoint3>>& points) {
  if (!m_points || m_points->empty()) return kQLxStatusSuccess;
  const NHeRef<KNxComponent> component = logicalComponentOf(componentNode);
  const bool assembly = IsAssembly();
  eQLxStatus status = kQLxStatusSuccess;
  for (const QLxWorkPoint& record : *m_points) {
    NHeRef<KNxPoint3> point(KNxPoint3::Create(designSegment, fragment, {}, record.m_position));
    if (!point.HasTarget()) {
      status = kQLxStatusWorkPointFailed;
      continue;
    }
    // Marked as a work point before settle registers and names it; the empty sketch reference says
    // that it belongs to no sketch.
    point->MarkAsWorkPoint(true, NHeRef<KNxSketch3d>());
    settle(point, record, m_usedNames);
    HVxWorkpointNode* node =
        sceneNodeFor<HVxWorkpointNode>(assembly, m_document, documentSegment, component, point);
    if (!node) {
      status = kQLxStatusWorkPointFailed;
      continue;
    }
    // emplace keeps the first entry, so a second record with the same id still gets its geometry
    // and node but does not replace the first in the map.
    points.emplace(record.m_id, point);
    // With m_applyVisibility off, the record's flag has no effect here. An assembly hides through
    // a visibility request; a part marks the node and its geometry directly.
    if (m_applyVisibility && !record.m_visible) {
      if (assembly)
        HideCreatedWorkFeature(m_document, NHeRef<NHeIDed>(point));
      else
        HVxSceneNodeUtil::MakeNodeUserInvisible(NHeRef<JPxSceneNode>(node), NHeRef<KNxNode>(point));
    }
    // In a part the work point is tied to a second point at the same position by a copy
    // constraint, and the node is added to the component node by hand. In an assembly
    // BuildSceneNode was given the component and the document, and neither step is taken.
    if (!assembly) {
      NHeRef<KNxPoint3> copied(KNxPoint3::Create(designSegment, fragment, {}, record.m_position));
      designSegment->Create<KNxPointCopyPoint>(fragment, copied, point);
      addToComponent(componentNode, node);
    }
    AddFeatureObject(record, NHeRef<JPxSceneNode>(node));
  }
  return status;
}

// Follows the same course as CreateWorkPoint, with a line in place of the point; a failed record
// likewise sets the status and lets the loop go on.
eQLxStatus QLxWorkFeatureImporter::CreateWorkAxis(const NHeRef<KNxFragment>& fragment,
                                                  const NHeRef<HVxComponentNode>& componentNode,
                                                  NHeSegment* designSegment, NHeSegment* documentSegment,
                                                  std::map<ZEP::UTF8String, NHeRef<KNxLine3>>& axes) {
  if (!m_axes || m_axes->empty()) return kQLxStatusSuccess;
  const NHeRef<KNxComponent> component = logicalComponentOf(componentNode);
  const bool assembly = IsAssembly();
  eQLxStatus status = kQLxStatusSuccess;
  for (const QLxWorkAxis& record : *m_axes) {
    NHeRef<KNxLine3> line(KNxLine3::Create(designSegment, fragment, record.m_axis));
    if (!line.HasTarget()) {
      status = kQLxStatusWorkAxisFailed;
      continue;
    }
    line->MarkAsWorkAxis(true, NHeRef<KNxSketch3d>());
    settle(line, record, m_usedNames);
    HVxWorkaxisNode* node = sceneNodeFor<HVxWorkaxisNode>(assembly, m_document, documentSegment, component, line);
    if (!node) {
      status = kQLxStatusWorkAxisFailed;
      continue;
    }
    // The map is keyed by the record's id and is what the caller gets back; the first axis of an
    // id is kept.
    axes.emplace(record.m_id, line);
    if (m_applyVisibility && !record.m_visible) {
      if (assembly)
        HideCreatedWorkFeature(m_document, NHeRef<NHeIDed>(line));
      else
        HVxSceneNodeUtil::MakeNodeUserInvisible(NHeRef<JPxSceneNode>(node), NHeRef<KNxNode>(line));
    }
    // As for points, a part gets a second line from the same segment, tied to the work axis by a
    // copy constraint. The node joins the component node here, in a part only.
    if (!assembly) {
      NHeRef<KNxLine3> copied(KNxLine3::Create(designSegment, fragment, record.m_axis));
      designSegment->Create<KNxLineCopyLine>(fragment, copied, line);
      addToComponent(componentNode, node);
    }
    AddFeatureObject(record, NHeRef<JPxSceneNode>(node));
  }
  return status;
}

// Same course as for points and axes, but a part defines the plane by a point and a normal line
// instead of a copy, and the record may carry the corners of a display box.
eQLxStatus QLxWorkFeatureImporter::CreateWorkPlane(const NHeRef<KNxFragment>& fragment,
                                                   const NHeRef<HVxComponentNode>& componentNode,
                                                   NHeSegment* designSegment, NHeSegment* documentSegment,
                                                   std::map<ZEP::UTF8String, NHeRef<KNxPlane>>& planes) {
  if (!m_planes || m_planes->empty()) return kQLxStatusSuccess;
  const NHeRef<KNxComponent> component = logicalComponentOf(componentNode);
  const bool assembly = IsAssembly();
  eQLxStatus status = kQLxStatusSuccess;
  for (const QLxWorkPlane& record : *m_planes) {
    NHeRef<KNxPlane> plane(KNxPlane::Create(designSegment, fragment, record.m_plane));
    if (!plane.HasTarget()) {
      status = kQLxStatusWorkPlaneFailed;
      continue;
    }
    plane->MarkAsWorkPlane(true, NHeRef<KNxSketch3d>());
    settle(plane, record, m_usedNames);
    HVxWorkplaneNode* node =
        sceneNodeFor<HVxWorkplaneNode>(assembly, m_document, documentSegment, component, plane);
    if (!node) {
      status = kQLxStatusWorkPlaneFailed;
      continue;
    }
    // The map entry is made before hiding and before the box is set, so a plane without a usable
    // box is still returned to the caller.
    planes.emplace(record.m_id, plane);
    if (m_applyVisibility && !record.m_visible) {
      if (assembly)
        HideCreatedWorkFeature(m_document, NHeRef<NHeIDed>(plane));
      else
        HVxSceneNodeUtil::MakeNodeUserInvisible(NHeRef<JPxSceneNode>(node), NHeRef<KNxNode>(plane));
    }
    if (!assembly) {
      // The plane through its point, normal to the line from there along its normal.
      const HyGePoint3d onPlane = record.m_plane.pointOnPlane();
      NHeSegment* fragmentSegment = fragment->GetSegment();
      NHeRef<KNxPoint3> start(KNxPoint3::Create(fragmentSegment, fragment, {}, onPlane));
      // One normal's length away from the start. For a plane through (0,0,5) with normal (0,0,1)
      // the line runs from (0,0,5) to (0,0,6).
      NHeRef<KNxPoint3> end(KNxPoint3::Create(fragmentSegment, fragment, {}, onPlane + record.m_plane.normal()));
      NHeRef<KNxLine3> normal(KNxLine3::Create(fragmentSegment, fragment, start, end, {}));
      designSegment->Create<KNxPointLineNormalPlane>(fragment, start, normal, plane, 0);
      addToComponent(componentNode, node);
    }

    HyGePoint3d lowerLeft = record.m_lowerLeft;
    HyGePoint3d upperRight = record.m_upperRight;
    // Corners with lowerLeft.x above upperRight.x mark an unset box. Both are set to the origin,
    // which makes them equal, so the test below skips the box and the node keeps the one it has.
    // Corners (1,0,0) and (-1,0,0) end that way, as do two equal corners.
    if (lowerLeft.x > upperRight.x) lowerLeft = upperRight = HyGePoint3d::kOrigin;
    if (lowerLeft != upperRight) {
      // The corners are stored first, then the box is rebuilt from the same values, and the node
      // is invalidated last so that it shows the result.
      node->SetLowerLeft(lowerLeft);
      node->SetUpperRight(upperRight);
      node->UpdateBox(lowerLeft, upperRight, node->GetDisplayList(), plane->GetName());
      node->Invalidate(false, kBoxInvalidation);
    }
    AddFeatureObject(record, NHeRef<JPxSceneNode>(node));
  }
  return status;
}

// A request makes the coordinate system on the document itself, so the fragment, component node
// and segments are not used; the parameters match those of the other creators.
eQLxStatus QLxWorkFeatureImporter::CreateCoordinateSystem(
    const NHeRef<KNxFragment>& /*fragment*/, const NHeRef<HVxComponentNode>& /*componentNode*/,
    NHeSegment* /*designSegment*/, NHeSegment* /*documentSegment*/,
    std::map<ZEP::UTF8String, NHeRef<KNxUCS>>& coordinateSystems) {
  if (!m_coordinateSystems || m_coordinateSystems->empty()) return kQLxStatusSuccess;
  const bool assembly = IsAssembly();
  JPxSceneTagMap* tags = JPxDataUtil::GetSceneTagMap();
  eQLxStatus status = kQLxStatusSuccess;
  for (const QLxUCS& record : *m_coordinateSystems) {
    // The name is settled before creation because the request takes it as input, unlike the other
    // features, which settle renames afterwards. It draws on the same name map.
    const CString name = QLxVrnUtils::GetOriginalDisplayName(CString(record.m_name.c_str()), m_usedNames, false);
    // The request takes three points, not directions. Origin (5,0,0) with directions (1,0,0) and
    // (0,1,0) gives (5,0,0), (6,0,0) and (5,1,0).
    SmartPtr<HVxCGUCSRequest> request(new HVxCGUCSRequest(record.m_origin, record.m_origin + record.m_xDirection,
                                                          record.m_origin + record.m_yDirection, name.str()));
    if (!request->Execute(m_document).IsSuccess()) {
      status = kQLxStatusCoordSysFailed;
      continue;
    }
    const NHeRef<KNxUCS> ucs = request->GetUCS();
    // The request returns no scene node, so it is looked up by tag. If there is none the record
    // counts as failed and gets neither a map entry nor an output record.
    const NHeRef<JPxSceneNode> node(tags->GetScene(NHeRef<NHeIDed>(ucs), HVxUCSNode::kTagType));
    if (!node.HasTarget()) {
      status = kQLxStatusCoordSysFailed;
      continue;
    }
    coordinateSystems.emplace(record.m_id, ucs);
    if (m_applyVisibility && !record.m_visible) {
      if (assembly) {
        HideCreatedWorkFeature(m_document, NHeRef<NHeIDed>(ucs));
      } else {
        HVxSceneNodeUtil::MakeNodeUserInvisible(node, NHeRef<KNxNode>(ucs));
        // In a part, hiding the system's node is followed by hiding the three planes, three axes
        // and origin point it owns, each found under its own tag type. One without a scene node is
        // skipped.
        const std::pair<NHeRef<KNxNode>, int> owned[] = {
            {NHeRef<KNxNode>(ucs->GetXYPlane()), HVxWorkplaneNode::kTagType},
            {NHeRef<KNxNode>(ucs->GetXZPlane()), HVxWorkplaneNode::kTagType},
            {NHeRef<KNxNode>(ucs->GetYZPlane()), HVxWorkplaneNode::kTagType},
            {NHeRef<KNxNode>(ucs->GetXAxis()), HVxWorkaxisNode::kTagType},
            {NHeRef<KNxNode>(ucs->GetYAxis()), HVxWorkaxisNode::kTagType},
            {NHeRef<KNxNode>(ucs->GetZAxis()), HVxWorkaxisNode::kTagType},
            {NHeRef<KNxNode>(ucs->GetOrigin()), HVxWorkpointNode::kTagType}};
        for (const auto& [geometry, tagType] : owned)
          if (NHeRef<JPxSceneNode> shown(tags->GetScene(NHeRef<NHeIDed>(geometry), tagType)); shown.HasTarget())
            HVxSceneNodeUtil::MakeNodeUserInvisible(shown, geometry);
      }
    }
    AddFeatureObject(record, node);
  }
  return status;
}

// Views are refreshed just when the request succeeds and there is a document. A refusal is not
// reported, so the feature stays in the import and its record's status is unaffected.
void QLxWorkFeatureImporter::HideCreatedWorkFeature(YKxSceneDoc* document, const NHeRef<NHeIDed>& object) {
  SmartPtr<HJxVisibilityRequest> request(new HJxVisibilityRequest(HJxPathedObject(object), false, true, false));
  if (request->Execute(document).IsSuccess() && document) document->UpdateAllViews();
}

// Called at the end of each record that got its node, so failed records leave no entry and the
// output can be shorter than the input.
void QLxWorkFeatureImporter::AddFeatureObject(const QLxWorkFeature& record, const NHeRef<JPxSceneNode>& node) {
  if (!m_featureObjects) return;
  QLxWorkFeatureObj object;
  // Assigns just the common base part, so name, visibility and translator values are carried over
  // while geometry stays behind. The id is then cleared, so the output record cannot be matched to
  // its source by id.
  static_cast<QLxWorkFeature&>(object) = record;
  object.m_id = ZEP::UTF8String();
  object.m_sceneNode = node;
  m_featureObjects->push_back(std::move(object));
}
