/*
 * Checks three visibility questions of QLxVrnUtils: a document node in the active design view, a
 * scene path in an assembly, and the newest visibility attribute on a scene node. The table tests
 * build a document, bring one piece of it into the state under test and compare a single boolean.
 * The first two functions depend on overrides stored in the active design view, so their tests add
 * a modifier that contradicts the value held elsewhere; the answer then shows which source was
 * read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "document/VrnDocumentFixture.h"
#include "platform/hv/HVxDVNodeVisibilityModifier.h"
#include "platform/hv/HVxDVOccVisibilityModifier.h"
#include "platform/jp/JPxSceneVisibilityAttr.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/WnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxDesignViewManager.h"

namespace {

using Visibility = VrnDocumentFixture;

// A node whose own visibility is `own`, overridden to the opposite in the
// document's active view.
KNxNode* NodeOverriddenInActiveView(YKxSceneDoc* document, bool own) {
  auto* node = document->GetSegment()->Create<KNxNode>(7u);
  node->SetVisible(own);
  NHeRef<YKxDesignView> view = document->GetDesignViewManager()->GetActiveDesignView(false);
  auto* modifier = view->GetSegment()->Create<HVxDVNodeVisibilityModifier>(NHeRef<KNxNode>(node), KNxOccurrencePath());
  // The view gets the opposite of own, so a result equal to own shows that the node was read, and
  // a result equal to !own that the view was.
  modifier->SetVisibilityInView(!own);
  view->AddModifier(modifier);
  return node;
}

TEST_F(Visibility, IsEntityVisibleUsesTheActiveViewOnlyForDesignViewTypesOfPartsAndAssemblies) {
  struct Case {
    const char* name;
    // 1 selects node visibility; the other values used, 0 and 5, take the design-view route. With
    // own true, type 0 on a part gives false, the view's override.
    int viewType;
    bool useActiveView;
    std::optional<int> documentKind;  // nullopt: no document interface
    bool manager;
    bool own;
    bool expected;
  };
  const Case cases[] = {
      {"node visibility ignores the view", 1, true, 1, true, true, true},
      {"node visibility, hidden node", 1, true, 2, true, false, false},
      {"design view of a part", 0, true, 1, true, true, false},
      {"design view of an assembly", 0, true, 2, true, false, true},
      {"any other type value counts as a design view", 5, true, 2, true, true, false},
      {"not asked for the active view", 0, false, 1, true, true, true},
      {"document of another kind", 0, true, 3, true, true, true},
      {"no document interface", 0, true, std::nullopt, true, true, true},
      {"no design views", 0, true, 1, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    KYxPartDoc* document = standin::NewPartDoc();
    KNxNode* node = NodeOverriddenInActiveView(document, c.own);
    // The object is a part document in every case; the kind the function sees comes from this
    // interface. Kinds 1 and 2 let the active view decide, while kind 3 or no interface falls back
    // to the node's own visibility.
    standin::SetDocumentInterface(document, c.documentKind);
    // Removed only now, because NodeOverriddenInActiveView reaches the view through the manager.
    if (!c.manager) standin::RemoveDesignViewManager(document);
    EXPECT_EQ(QLxVrnUtils::IsEntityVisible(document, KNxPassiveOccPath(), NHeRef<KNxNode>(node),
                                           static_cast<QLxViewTypeEnum>(c.viewType), c.useActiveView),
              c.expected);
  }
}

TEST_F(Visibility, IsEntityVisibleWithoutItsPiecesGivesFalse) {
  KYxPartDoc* document = standin::NewPartDoc();
  NHeRef<KNxNode> node(document->GetSegment()->Create<KNxNode>(3u));
  EXPECT_FALSE(QLxVrnUtils::IsEntityVisible(document, KNxPassiveOccPath(), NHeRef<KNxNode>(), kQLxViewByNodeVisibility,
                                            false))
      << "no node";
  // Armed just before the call it is meant for. A missing utility gives false, while missing
  // design views fall back to the node's own visibility in the test above.
  standin::FailNext("YKxDesignViewManager::GetDesignViewUtilInterface");
  EXPECT_FALSE(QLxVrnUtils::IsEntityVisible(document, KNxPassiveOccPath(), node, kQLxViewByDesignView, true))
      << "no design-view utility";
  EXPECT_TRUE(QLxVrnUtils::IsEntityVisible(nullptr, KNxPassiveOccPath(), node, kQLxViewByDesignView, true))
      << "no document: the node's own visibility in no view";
}

TEST_F(Visibility, IsVisibleAsksTheAssemblyUtilityAboutTheActiveView) {
  struct Case {
    const char* name;
    // Runs as an argument of the call under test, after the view and its modifier exist. Removing
    // the manager or arming a failure earlier would disturb the set-up, which uses the manager
    // itself.
    std::function<YKxSceneDoc*(YKxSceneDoc*)> prepare;  // the document to ask
    bool expected;
  };
  const Case cases[] = {
      {"hidden by the active view's occurrence modifier", [](YKxSceneDoc* d) { return d; }, false},
      {"no document", [](YKxSceneDoc*) -> YKxSceneDoc* { return nullptr; }, false},
      {"no assembly utility",
       [](YKxSceneDoc* d) {
         standin::FailNext("NHeStaticInterfaceSet::GetInterface");
         return d;
       },
       false},
      {"no design views",
       [](YKxSceneDoc* d) {
         // IsVisible answers false without design views, where IsEntityVisible falls back to the
         // node's own visibility.
         standin::RemoveDesignViewManager(d);
         return d;
       },
       false},
      {"no view active: as the host recorded",
       [](YKxSceneDoc* d) {
         standin::ClearActiveDesignView(d);
         return d;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    HJxAssmDoc* document = standin::NewAssemblyDoc();
    NHeRef<JPxSceneNode> top(document->GetSegment()->Create<JPxSceneNode>(11));
    const JPxScenePath path({top});
    NHeRef<YKxDesignView> view = document->GetDesignViewManager()->GetActiveDesignView(false);
    auto* hidden = view->GetSegment()->Create<HVxDVOccVisibilityModifier>(KNxPassiveOccPath({4}));
    hidden->SetVisibilityInView(false);
    view->AddModifier(hidden);
    // Links the modifier to the path being asked about and records true for it. The active view's
    // false wins over this value, which shows through once no view is active.
    standin::SetResolvedPath(hidden, path, true);
    EXPECT_EQ(QLxVrnUtils::IsVisible(c.prepare(document), path), c.expected);
  }
}

// Shares the visibility kind with JPxSceneVisibilityAttr but not the class, so finding an
// attribute by kind is not enough: the class must match too, or the node counts as visible.
struct OtherVisibilityAttr : JPxSceneAttr {
  OtherVisibilityAttr() : JPxSceneAttr(kVisibilityKind) {}
};

TEST_F(Visibility, SceneNodeIsVisibleReadsTheNewestVisibilityAttribute) {
  struct Case {
    const char* name;
    // An empty lambda differs from null: the stack is still requested, with nothing pushed on it.
    std::function<void(JPxAttributeStack*)> push;  // null: the node has no stack
    bool expected;
  };
  const Case cases[] = {
      {"no attribute stack", nullptr, true},
      {"a stack without visibility", [](JPxAttributeStack*) {}, true},
      {"a visibility attribute of another class",
       [](JPxAttributeStack* s) { s->Push(std::make_unique<OtherVisibilityAttr>()); }, true},
      {"hidden", [](JPxAttributeStack* s) { s->Push(std::make_unique<JPxSceneVisibilityAttr>(false)); }, false},
      {"shown above hidden",
       [](JPxAttributeStack* s) {
         s->Push(std::make_unique<JPxSceneVisibilityAttr>(false));
         s->Push(std::make_unique<JPxSceneVisibilityAttr>(true));
       },
       true},
      {"hidden above shown",
       [](JPxAttributeStack* s) {
         s->Push(std::make_unique<JPxSceneVisibilityAttr>(true));
         s->Push(std::make_unique<JPxSceneVisibilityAttr>(false));
       },
       false},
  };
  KYxPartDoc* document = standin::NewPartDoc();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* node = document->GetSegment()->Create<JPxSceneNode>(1);
    if (c.push) c.push(node->GetAttributeStack(true));
    EXPECT_EQ(QLxVrnUtils::SceneNodeIsVisible(NHeRef<JPxSceneNode>(node)), c.expected);
  }
  EXPECT_TRUE(QLxVrnUtils::SceneNodeIsVisible(NHeRef<JPxSceneNode>())) << "no node";
}

}  // namespace
