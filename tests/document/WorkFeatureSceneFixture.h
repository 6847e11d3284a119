/*
 * Prepares a part document in which geometry and scene nodes are linked the way an export would
 * meet them. The geometry is created first in the part's DC segment, then named and marked as a
 * work feature, and only then shown by a node under the active part node. The UCS goes another
 * way: a request executed on the part creates it, and its node is looked up afterwards. Derived
 * tests reach the results through the protected members.
 */
#pragma once
// Fixture for the export side of work features: a part document whose active
// part node shows, in this order, an origin (base) work plane, a user work
// plane "Plane", axis "Axis" and point "Point", a UCS "Frame" with its seven
// geometries, and a scene node of no work-feature kind.
#include <memory>
#include <string>
#include <vector>

#include "document/VrnDocumentFixture.h"
#include "platform/hv/HVxCGUCSRequest.h"
#include "platform/jp/HVxComponentNode.h"
#include "platform/jp/HVxUCSNode.h"
#include "platform/jp/HVxWorkaxisNode.h"
#include "platform/jp/HVxWorkplaneNode.h"
#include "platform/jp/HVxWorkpointNode.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/standin/JpControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"

class WorkFeatureSceneFixture : public VrnDocumentFixture {
 protected:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    part_ = standin::NewPartDoc();
    active_ = standin::NewActivePartNode(part_);
    fragment_ = part_->GetPart()->GetFragment();

    basePlane_ = KNxPlane::Create(part_->GetDCSegment(), fragment_, HyGePlane());
    basePlane_->MarkAsWorkPlane(true, {});
    basePlane_->SetName(L"XY Plane");
    // Both planes are marked as work planes in the same way; this attribute on the node is what
    // tells the origin plane from the user's.
    Show<HVxWorkplaneNode>(basePlane_)->GetAttributeStack()->Push(std::make_unique<HVxOriginWorkPlaneAttribute>());
    plane_ = Named(KNxPlane::Create(part_->GetDCSegment(), fragment_, HyGePlane({0, 0, 1}, {0, 0, 1})), L"Plane");
    plane_->MarkAsWorkPlane(true, {});
    planeNode_ = Show<HVxWorkplaneNode>(plane_);
    axis_ = Named(KNxLine3::Create(part_->GetDCSegment(), fragment_, HyGeLineSeg3d({0, 0, 0}, {1, 0, 0})), L"Axis");
    axis_->MarkAsWorkAxis(true, {});
    axisNode_ = Show<HVxWorkaxisNode>(axis_);
    point_ = Named(KNxPoint3::Create(part_->GetDCSegment(), fragment_, {}, HyGePoint3d(1, 1, 1)), L"Point");
    point_->MarkAsWorkPoint(true, {});
    pointNode_ = Show<HVxWorkpointNode>(point_);
    SmartPtr<HVxCGUCSRequest> request(new HVxCGUCSRequest({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, L"Frame"));
    // A failure here leaves SetUp early with ucs_ and ucsNode_ still empty, and gtest then skips
    // the test body.
    ASSERT_TRUE(request->Execute(part_).IsSuccess());
    ucs_ = request->GetUCS();
    // The fixture neither creates nor adds this node, so the lookup has to follow the request's
    // execution.
    ucsNode_ = JPxSceneTagMap::Get().GetScene(NHeRef<NHeIDed>(ucs_), HVxUCSNode::kTagType);
    active_->AddChild(part_->GetSegment()->Create<JPxSceneNode>(99));
  }

  template <class Geometry>
  static Geometry* Named(Geometry* geometry, const wchar_t* name) {
    geometry->SetName(name);
    return geometry;
  }
  // The caller names the node type, and the geometry type is deduced from the pointer. Children
  // keep the order of these calls.
  template <class Node, class Geometry>
  Node* Show(Geometry* geometry) {
    auto* node = part_->GetSegment()->Create<Node>(NHeRef<KNxComponent>(part_->GetPart()), NHeRef<Geometry>(geometry));
    active_->AddChild(node);
    return node;
  }

  KYxPartDoc* part_ = nullptr;
  HVxComponentNode* active_ = nullptr;
  KNxFragment* fragment_ = nullptr;
  KNxPlane* basePlane_ = nullptr;
  KNxPlane* plane_ = nullptr;
  KNxLine3* axis_ = nullptr;
  KNxPoint3* point_ = nullptr;
  NHeRef<KNxUCS> ucs_;
  HVxWorkplaneNode* planeNode_ = nullptr;
  HVxWorkaxisNode* axisNode_ = nullptr;
  HVxWorkpointNode* pointNode_ = nullptr;
  NHeRef<JPxSceneNode> ucsNode_;
};
