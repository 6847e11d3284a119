/*
 * Checks how nodes are ordered in a browser and which node stops an assembly. One fragment gets a
 * list with a repeated node, and the queries are then asked about listed nodes, an unlisted one,
 * one from another fragment and null.
 */
#include <gtest/gtest.h>

#include "platform/kn/AssemblyFeatureUtils.h"
#include "platform/kn/KNxBrowserUtil.h"
#include "platform/kn/KNxFragment.h"
#include "platform/nhe/NHeSegment.h"

namespace {

TEST(KNxBrowserOrder, NodeAboveNodeAndTheAssemblyStopNode) {
  NHeSegment segment;
  auto* assembly = segment.Create<KNxAssembly>();
  KNxFragment* browser = assembly->GetFragment();
  auto* first = segment.Create<KNxNode>(1u);
  auto* marker = segment.Create<KNxAssemblyNOPFeature>(2u);
  auto* later = segment.Create<KNxAssemblyNOPFeature>(3u);
  auto* loose = segment.Create<KNxNode>(4u);
  auto* elsewhere = segment.Create<KNxNode>(5u);
  // The node first is added again at the end, yet marker is expected not to be above it: the
  // earliest place in the list counts.
  for (KNxNode* node : {static_cast<KNxNode*>(first), static_cast<KNxNode*>(marker), static_cast<KNxNode*>(later),
                        first})
    browser->AddBrowserNode(node);
  segment.Create<KNxFragment>()->AddBrowserNode(elsewhere);
  struct Case {
    KNxNode* node1;
    KNxNode* node2;
    bool above;
  };
  // Nodes without a common list have no order, so the answer is false whichever way round they are
  // asked.
  const Case cases[] = {
      {first, marker, true}, {marker, first, false}, {first, first, false},   {first, loose, false},
      {loose, first, false}, {first, elsewhere, false}, {nullptr, first, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.node1 ? c.node1->GetNodeId() : 0) << " above "
                                    << (c.node2 ? c.node2->GetNodeId() : 0));
    EXPECT_EQ(KNxBrowserUtil::IsAnyNode1AboveAnyNode2(NHeRef<KNxNode>(c.node1), NHeRef<KNxNode>(c.node2)), c.above);
  }
  // Two nodes of this type are listed, and the earlier one is the stop node.
  EXPECT_EQ(AssemblyFeatureUtils::FindStopNode(assembly), NHeRef<KNxAssemblyNOPFeature>(marker));
  EXPECT_FALSE(AssemblyFeatureUtils::FindStopNode(nullptr).HasTarget());
  EXPECT_FALSE(AssemblyFeatureUtils::FindStopNode(segment.Create<KNxAssembly>()).HasTarget());
}

}  // namespace
