/*
 * Covers design views: offering modifiers to a visitor, walking them with an iterator, managing
 * named views, and reading visibility and section data through the design view utility. The
 * fixture fills the active view of a new part document with five modifiers of types 1 to 5, so
 * results can be given as lists of type values. OddTypes and Counting record what they are shown,
 * which reveals the order of the calls as well as where they stop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hv/HVxDVViewSectionModifier.h"
#include "platform/hv/HVxDesignViewUtil.h"
#include "platform/hv/HVxDVNodeVisibilityModifier.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxDesignViewManager.h"
#include "platform/yk/YKxDesignViewModifierIterator.h"

namespace {

// Accepts the modifiers of odd type values and records what it was offered.
struct OddTypes : YKxDesignViewModifierFilter {
  bool Accept(const NHeRef<YKxDesignViewModifier>& modifier) override {
    // Recorded before the decision, so rejected modifiers appear in the list too.
    offered.push_back(modifier->GetType());
    return modifier->GetType() % 2 == 1;
  }
  std::vector<ULONG> offered;
};

// Visits until it has seen `stopAfter` modifiers.
struct Counting : YKxDesignViewVisitor {
  Counting(YKxDesignViewModifierFilter* filter, std::size_t stop) : YKxDesignViewVisitor(filter), stopAfter(stop) {}
  bool Visit(const NHeRef<YKxDesignViewModifier>& modifier) override {
    visited.push_back(modifier->GetType());
    // True tells the view to stop. The count is at least 1 by now, so a stopAfter of 0 would not
    // stop the walk, and neither does 99 with five modifiers.
    return visited.size() == stopAfter;
  }
  std::size_t stopAfter;
  std::vector<ULONG> visited;
};

class DesignViews : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    document = standin::NewPartDoc();
    view = document->GetDesignViewManager()->GetActiveDesignView(false);
    // The modifiers are created in the view's own segment and added in ascending order, which the
    // expected lists below depend on.
    for (ULONG type : {1u, 2u, 3u, 4u, 5u}) view->AddModifier(view->GetSegment()->Create<YKxDesignViewModifier>(type));
  }
  void TearDown() override { standin::Reset(); }

  KYxPartDoc* document = nullptr;
  NHeRef<YKxDesignView> view;
};

TEST_F(DesignViews, AcceptOffersInOrderAndStopsAtTheFirstTrueVisit) {
  struct Case {
    const char* name;
    bool filtered;
    std::size_t stopAfter;
    std::vector<ULONG> offered, visited;
  };
  // The filter is asked before the visitor. In the last row 1 is accepted and visited, 2 is
  // rejected, and 3 is the second visit and stops the walk, so 4 and 5 are not even offered. Rows
  // without a filter expect an empty offered list because the filter is not handed over.
  const Case cases[] = {
      {"no filter, never stops", false, 99, {}, {1, 2, 3, 4, 5}},
      {"no filter, stops at the second", false, 2, {}, {1, 2}},
      {"filtered, never stops", true, 99, {1, 2, 3, 4, 5}, {1, 3, 5}},
      {"filtered, stops at the second accepted", true, 2, {1, 2, 3}, {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OddTypes filter;
    Counting visitor(c.filtered ? &filter : nullptr, c.stopAfter);
    view->Accept(visitor, true);
    EXPECT_EQ(filter.offered, c.offered);
    EXPECT_EQ(visitor.visited, c.visited);
    EXPECT_TRUE(view->GetLastAcceptFlag());
  }
}

TEST_F(DesignViews, TheIteratorWalksTheModifiersOfItsStartWhileTheyAreRemoved) {
  OddTypes filter;
  std::vector<ULONG> seen;
  // Each modifier is removed while the iterator stands on it, and Next must still reach the
  // following one. Losing its place after removing 1 could make it skip 3.
  for (YKxDesignViewModifierIterator it(view, &filter); !it.IsDone(); it.Next()) {
    seen.push_back(it.Get()->GetType());
    EXPECT_TRUE(view->RemoveModifier(it.Get(), false));
  }
  EXPECT_EQ(seen, (std::vector<ULONG>{1, 3, 5}));
  ASSERT_EQ(view->GetModifiers().size(), 2u);
  // Types 2 and 4 were filtered out of the walk and so remain, with 4 now at index 1.
  EXPECT_EQ(view->GetModifiers()[1]->GetType(), 4u);
  standin::FailNext("YKxDesignView::AddModifier");
  // An add that fails must leave the list as it was, at two entries.
  EXPECT_FALSE(view->AddModifier(view->GetSegment()->Create<YKxDesignViewModifier>(7u)));
  EXPECT_EQ(view->GetModifiers().size(), 2u);
}

TEST_F(DesignViews, TheManagerKnowsItsViewsAndWhichIsActive) {
  YKxDesignViewManager* views = document->GetDesignViewManager();
  // Nothing has been activated yet, so the view the fixture filled is the master view.
  EXPECT_TRUE(views->IsMasterActive());
  EXPECT_TRUE(views->AddDesignView(L"Exploded"));
  // Names are unique: a second view of the same name is refused, and the list of names below holds
  // it once.
  EXPECT_FALSE(views->AddDesignView(L"Exploded"));
  EXPECT_TRUE(views->ActivateDesignView(L"Exploded"));
  EXPECT_EQ(views->GetActiveDesignView(false), views->FindDesignView(L"Exploded"));
  EXPECT_EQ(views->GetActiveDesignViewName(), L"Exploded");
  EXPECT_EQ(views->GetDesignViewNames(), (std::vector<std::wstring>{YKxDesignViewManager::MasterName(), L"Exploded"}));
  // With no active view the manager gives a reference without a target and an empty name, so
  // callers have to check the reference before using it.
  standin::ClearActiveDesignView(document);
  EXPECT_FALSE(views->GetActiveDesignView(false).HasTarget());
  EXPECT_EQ(views->GetActiveDesignViewName(), L"");
  standin::RemoveDesignViewManager(document);
  EXPECT_EQ(document->GetDesignViewManager(), nullptr);
}

TEST_F(DesignViews, TheDesignViewUtilityJudgesNodesAndReadsSections) {
  HVxDesignViewUtil* utility = YKxDesignViewManager::GetDesignViewUtilInterface();
  ASSERT_NE(utility, nullptr);
  NHeSegment* segment = document->GetSegment();
  NHeRef<KNxNode> node(segment->Create<KNxNode>(1u));
  NHeRef<KNxNode> other(segment->Create<KNxNode>(2u));
  auto* hidden = segment->Create<HVxDVNodeVisibilityModifier>(node, KNxOccurrencePath());
  // The node is visible by itself, as the rows with its own state show, so hiding it in the view
  // is what makes the override visible.
  hidden->SetVisibilityInView(false);
  view->AddModifier(hidden);
  struct Case {
    const char* name;
    NHeRef<KNxNode> node;
    KNxPassiveOccPath path;
    bool inView;
    bool expected;
  };
  // The modifier was made for this node with an empty occurrence path. Passing path {4}, another
  // node or no view misses it and the node's own visibility counts. Without a node the answer is
  // false.
  const Case cases[] = {
      {"overridden in the view", node, {}, true, false},
      {"in no view: its own", node, {}, false, true},
      {"another occurrence: its own", node, KNxPassiveOccPath({4}), true, true},
      {"another node: its own", other, {}, true, true},
      {"no node", NHeRef<KNxNode>(), {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utility->IsVisible(document, c.path, c.node, c.inView ? view : NHeRef<YKxDesignView>()), c.expected);
  }

  HyGePlane plane1, plane2;
  JPxSceneSlicingAttr::ESlicingMode mode = JPxSceneSlicingAttr::kNoSlicing;
  // The view has modifiers by now, but none that describes a section, so there is nothing to read.
  EXPECT_FALSE(utility->GetSectionInformation(document, view->GetName(), plane1, plane2, mode));
  const HyGePlane a({0, 0, 1}, {0, 0, 1});
  view->AddModifier(segment->Create<HVxDVViewSectionModifier>(a, a, JPxSceneSlicingAttr::kSingleSlice, WLxMaterial(), 0));
  EXPECT_TRUE(utility->GetSectionInformation(document, view->GetName(), plane1, plane2, mode));
  EXPECT_EQ(plane1, a);
  EXPECT_EQ(mode, JPxSceneSlicingAttr::kSingleSlice);
  // The view is looked up by name, so an unknown name fails although the document does have a
  // section.
  EXPECT_FALSE(utility->GetSectionInformation(document, L"No such view", plane1, plane2, mode));
  standin::FailNext("YKxDesignViewManager::GetDesignViewUtilInterface");
  EXPECT_EQ(YKxDesignViewManager::GetDesignViewUtilInterface(), nullptr);
}

}  // namespace
