#include "platform/hv/HVxCGUCSRequest.h"

#include <gtest/gtest.h>

#include "platform/jp/HVxComponentNode.h"
#include "platform/jp/HVxUCSNode.h"
#include "platform/jp/HVxWorkaxisNode.h"
#include "platform/jp/HVxWorkplaneNode.h"
#include "platform/jp/HVxWorkpointNode.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/standin/Controls.h"
#include "platform/standin/JpControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"

namespace {

class UCSRequestTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

TEST_F(UCSRequestTest, MakesTheSystemFromThreePointsWithItsTaggedNodes) {
  KYxPartDoc* doc = standin::NewPartDoc();
  HVxComponentNode* active = standin::NewActivePartNode(doc);
  // Origin (1, 0, 0); the x point along +y; the y point on the -x side.
  SmartPtr<HVxCGUCSRequest> request(new HVxCGUCSRequest({1, 0, 0}, {1, 3, 0}, {-4, 1, 0}, L"Frame"));
  ASSERT_TRUE(request->Execute(doc).IsSuccess());
  EXPECT_TRUE(standin::JournalHas("Execute HVxCGUCSRequest(name=Frame)"));
  NHeRef<KNxUCS> ucs = request->GetUCS();
  ASSERT_TRUE(ucs.HasTarget());
  EXPECT_EQ(ucs->GetName(), L"Frame");
  // The x direction is (1, 3, 0) - (1, 0, 0) = (0, 3, 0), scaled to unit length, so the axis ends
  // at (1, 1, 0).
  EXPECT_TRUE(ucs->GetXAxis()->GetLineSeg().endPoint().isEqualTo({1, 1, 0}));
  // The y point only picks a side: (-4, 1, 0) - (1, 0, 0) = (-5, 1, 0), less its part along x, is
  // (-5, 0, 0). The unit direction (-1, 0, 0) from the origin ends at (0, 0, 0).
  EXPECT_TRUE(ucs->GetYAxis()->GetLineSeg().endPoint().isEqualTo({0, 0, 0}));
  EXPECT_TRUE(ucs->GetZAxis()->GetLineSeg().endPoint().isEqualTo({1, 0, 1}));
  // A plane's normal is the axis it does not contain: z for XY, and for YZ the x direction (0, 1,
  // 0).
  EXPECT_TRUE(ucs->GetXYPlane()->GetPlane().normal().isEqualTo({0, 0, 1}));
  EXPECT_TRUE(ucs->GetYZPlane()->GetPlane().normal().isEqualTo({0, 1, 0}));
  EXPECT_EQ(ucs->GetOrigin()->GetUCS(), ucs);
  EXPECT_EQ(ucs->GetOrigin()->GetName(), L"Center Point");

  const auto children = active->GetChildren();
  // One node each for the system, three axes, three planes and the origin. The system's comes
  // first and the origin's last.
  ASSERT_EQ(children.size(), 8u);
  const JPxSceneTagMap& tags = JPxSceneTagMap::Get();
  EXPECT_EQ(NHeRef<JPxSceneNode>(tags.GetScene(NHeRef<NHeIDed>(ucs), HVxUCSNode::kTagType)), children[0]);
  NHeRef<HVxWorkplaneNode> xz(NHeRef<JPxSceneNode>(tags.GetScene(NHeRef<NHeIDed>(ucs->GetXZPlane()), HVxWorkplaneNode::kTagType)));
  ASSERT_TRUE(xz.HasTarget());
  EXPECT_NE(dynamic_cast<HVxUCSWorkPlaneAttribute*>(xz->FindAttribute()), nullptr);
  NHeRef<HVxWorkpointNode> origin(
      NHeRef<JPxSceneNode>(tags.GetScene(NHeRef<NHeIDed>(ucs->GetOrigin()), HVxWorkpointNode::kTagType)));
  ASSERT_TRUE(origin.HasTarget());
  EXPECT_EQ(children[7], NHeRef<JPxSceneNode>(origin));
}

TEST_F(UCSRequestTest, FailsWithoutAComponentNode) {
  KYxPartDoc* doc = standin::NewPartDoc();
  standin::SetActivePartNode(doc, nullptr);
  // The three points are valid, so the missing node is the only cause of failure.
  SmartPtr<HVxCGUCSRequest> request(new HVxCGUCSRequest({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, L"Frame"));
  EXPECT_FALSE(request->Execute(doc).IsSuccess());
  EXPECT_FALSE(request->GetUCS().HasTarget());
  // A failed request must not leave a partly built system in the browser.
  EXPECT_TRUE(doc->GetPart()->GetFragment()->GetBrowserNodes().empty());
}

}  // namespace
