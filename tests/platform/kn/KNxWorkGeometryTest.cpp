#include <gtest/gtest.h>

#include <string>

#include "platform/kn/KNxBrowserUtil.h"
#include "platform/kn/KNxLine3.h"
#include "platform/kn/KNxPlane.h"
#include "platform/kn/KNxPoint3.h"
#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

class WorkGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    doc = standin::NewPartDoc();
    fragment = NHeRef<KNxFragment>(doc->GetPart()->GetFragment());
  }
  void TearDown() override { standin::Reset(); }

  KYxPartDoc* doc = nullptr;
  NHeRef<KNxFragment> fragment;
};

TEST_F(WorkGeometryTest, MadeOnTheFragmentWithFreshNodeIdsAndListedWhenMarked) {
  EXPECT_EQ(fragment->GetContainer(), NHeRef<NHeIDed>(doc->GetPart()));
  // Sets the highest node id to 40, so the two objects made next get 41 and 42.
  KNxNode* listed = standin::AddNode(fragment.GetTarget(), 40, L"Sketch1");
  KNxPoint3* point = KNxPoint3::Create(doc->GetDCSegment(), fragment, {}, HyGePoint3d(1, 2, 3));
  KNxLine3* line = KNxLine3::Create(doc->GetDCSegment(), fragment, HyGeLineSeg3d({0, 0, 0}, {1, 0, 0}));
  ASSERT_NE(point, nullptr);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(point->GetNodeId(), 41u);
  EXPECT_EQ(line->GetNodeId(), 42u);
  // Just the sketch is listed at this stage, as the point and line are not marked yet.
  EXPECT_EQ(fragment->GetBrowserNodes().size(), 1u);
  // The line is marked before the point although its id is higher, 42 against 41, so the order
  // below can't come from ids. The point is marked twice and still appears once.
  line->MarkAsWorkAxis(true, {});
  point->MarkAsWorkPoint(true, {});
  point->MarkAsWorkPoint(true, {});

  struct Case {
    const char* title;
    NHeRef<KNxNode> first, second;
    bool above;
  };
  const Case cases[] = {
      {"listed before", NHeRef<KNxNode>(listed), NHeRef<KNxNode>(point), true},
      {"marked before", NHeRef<KNxNode>(line), NHeRef<KNxNode>(point), true},
      {"listed after", NHeRef<KNxNode>(point), NHeRef<KNxNode>(line), false},
      {"itself", NHeRef<KNxNode>(point), NHeRef<KNxNode>(point), false},
      {"no second node", NHeRef<KNxNode>(point), NHeRef<KNxNode>(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(KNxBrowserUtil::IsAnyNode1AboveAnyNode2(c.first, c.second), c.above) << c.title;
  EXPECT_EQ(KNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(fragment),
            (std::vector<NHeRef<KNxNode>>{listed, line, point}));
}

TEST_F(WorkGeometryTest, CreateAnswersNullWithoutSegmentOrFragmentOrWhenMadeToFail) {
  EXPECT_EQ(KNxPlane::Create(nullptr, fragment, HyGePlane()), nullptr);
  EXPECT_EQ(KNxPlane::Create(doc->GetDCSegment(), NHeRef<KNxFragment>(), HyGePlane()), nullptr);
  // The failure is used up by one call: the same arguments succeed right after it.
  standin::FailNext("KNxPlane::Create");
  EXPECT_EQ(KNxPlane::Create(doc->GetDCSegment(), fragment, HyGePlane()), nullptr);
  EXPECT_NE(KNxPlane::Create(doc->GetDCSegment(), fragment, HyGePlane()), nullptr);
}

}  // namespace
