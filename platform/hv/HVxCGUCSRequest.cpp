/*
 * Builds a coordinate system in two layers: model objects in the component's segment, and scene
 * nodes in the document's segment that display them. _Execute first resolves where both go with
 * targetOf, then derives three perpendicular unit axes from the points, creates and names the
 * geometries, and hands each one to show. The failure check comes before the first Create, so a
 * refused document is left unchanged.
 */
#include "platform/hv/HVxCGUCSRequest.h"

#include <cstddef>
#include <iterator>
#include <memory>

#include "platform/hyge/HyGeLineSeg3d.h"
#include "platform/hyge/HyGePlane.h"
#include "platform/jp/HVxComponentNode.h"
#include "platform/jp/HVxUCSNode.h"
#include "platform/jp/HVxWorkaxisNode.h"
#include "platform/jp/HVxWorkplaneNode.h"
#include "platform/jp/HVxWorkpointNode.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"

namespace {
const standin::detail::FailurePoint g_fails{"HVxCGUCSRequest", "HVxCGUCSRequest::ValidateInputs"};

// Where a document's features are made and shown.
struct Target {
  NHeRef<KNxFragment> fragment;
  NHeSegment* segment = nullptr;
  JPxGroupNode* node = nullptr;
  NHeRef<KNxComponent> logical;
};

// A null or other kind of document matches neither cast and comes back with a null node and
// segment, which _Execute turns into its error. The logical component is filled in only when the
// node found is an HVxComponentNode.
Target targetOf(YKxSceneDoc* document) {
  Target target;
  NHeRef<KNxComponent> component;
  if (auto* part = dynamic_cast<KYxPartDoc*>(document)) {
    component = part->GetPart();
    target.node = part->GetActivePartNode();
  } else if (auto* assembly = dynamic_cast<HJxAssmDoc*>(document)) {
    component = assembly->GetComponent();
    target.node = assembly->GetAssemblyScene();
  }
  if (auto* shown = dynamic_cast<HVxComponentNode*>(target.node)) target.logical = shown->GetLogicalComponent();
  if (component.HasTarget()) {
    target.fragment = NHeRef<KNxFragment>(component->GetFragment());
    target.segment = component->GetSegment();
  }
  return target;
}

// Creates the node that displays one geometry, under that geometry's own node id, and gives it the
// attribute that marks it as part of a coordinate system. The tag map entry leads from the
// geometry to its node under the node class's tag type.
template <class Node, class Attribute, class Geometry>
void show(const Target& target, NHeSegment* segment, const NHeRef<Geometry>& geometry) {
  Node* node =
      segment->Create<Node>(static_cast<LONG>(geometry->GetNodeId()), target.logical, NHeRef<KNxNode>(geometry));
  node->GetAttributeStack(true)->Push(std::make_unique<Attribute>());
  target.node->AddChild(node);
  JPxSceneTagMap::Get().Add(NHeRef<NHeIDed>(geometry), Node::kTagType, node);
}
}  // namespace

std::string HVxCGUCSRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(name=" + standin::detail::Narrow(m_name) + ")";
}

ZOxResult HVxCGUCSRequest::_Execute(YKxSceneDoc* document) {
  const Target target = targetOf(document);
  // Tests all three parts, because targetOf can fill some and not others, for example a component
  // without a scene node. The document is dereferenced only after this.
  if (!target.node || !target.fragment.HasTarget() || !target.segment)
    return ZOX_ERROR_RESULT(HVX_E_NO_COMPONENT_NODE);
  NHeSegment* segment = target.segment;
  NHeSegment* sceneSegment = document->GetSegment();

  // Needs three points that are not on one line. The y point only picks the side of the x axis,
  // since y is rebuilt square to x: origin (0,0,0), x point (2,0,0) and y point (1,3,0) give x =
  // (1,0,0), z = (0,0,1) and y = (0,1,0). The last product needs no normalising because z and x
  // are perpendicular unit vectors.
  const HyGeVector3d x = (m_xPoint - m_origin).normal();
  const HyGeVector3d z = x.crossProduct(m_yPoint - m_origin).normal();
  const HyGeVector3d y = z.crossProduct(x);

  auto* ucs = segment->Create<KNxUCS>(target.fragment);
  ucs->SetName(m_name);
  KNxUCS::Geometries geometries;
  // Each plane takes as its normal the axis missing from its name, so XZ is built on y.
  geometries.xy = segment->Create<KNxPlane>(target.fragment, HyGePlane(m_origin, z));
  geometries.xz = segment->Create<KNxPlane>(target.fragment, HyGePlane(m_origin, y));
  geometries.yz = segment->Create<KNxPlane>(target.fragment, HyGePlane(m_origin, x));
  geometries.x = segment->Create<KNxLine3>(target.fragment, HyGeLineSeg3d(m_origin, m_origin + x));
  geometries.y = segment->Create<KNxLine3>(target.fragment, HyGeLineSeg3d(m_origin, m_origin + y));
  geometries.z = segment->Create<KNxLine3>(target.fragment, HyGeLineSeg3d(m_origin, m_origin + z));
  geometries.origin = segment->Create<KNxPoint3>(target.fragment, NHeRef<KNxSketch3d>(), m_origin);
  // Runs parallel to names below: entry i of one belongs to entry i of the other, so both must be
  // reordered or extended together.
  const NHeRef<KNxGeometry3> owned[] = {geometries.xy, geometries.xz, geometries.yz, geometries.x,
                                        geometries.y,  geometries.z,  geometries.origin};
  const wchar_t* const names[] = {L"XY Plane", L"XZ Plane", L"YZ Plane", L"X Axis",
                                  L"Y Axis",   L"Z Axis",   L"Center Point"};
  for (std::size_t i = 0; i < std::size(owned); ++i) {
    owned[i]->SetUCS(NHeRef<KNxUCS>(ucs));
    owned[i]->SetName(names[i]);
  }
  ucs->SetGeometries(geometries);

  auto* ucsNode = sceneSegment->Create<HVxUCSNode>(target.logical, NHeRef<KNxUCS>(ucs));
  target.node->AddChild(ucsNode);
  JPxSceneTagMap::Get().Add(NHeRef<NHeIDed>(ucs), HVxUCSNode::kTagType, ucsNode);
  for (const auto& plane : {geometries.xy, geometries.xz, geometries.yz})
    show<HVxWorkplaneNode, HVxUCSWorkPlaneAttribute>(target, sceneSegment, plane);
  for (const auto& axis : {geometries.x, geometries.y, geometries.z})
    show<HVxWorkaxisNode, HVxUCSWorkAxisAttribute>(target, sceneSegment, axis);
  show<HVxWorkpointNode, HVxUCSWorkPointAttribute>(target, sceneSegment, geometries.origin);
  // Set last, so the early error return never stores a result.
  m_ucs = NHeRef<KNxUCS>(ucs);
  return ZOxResult();
}
