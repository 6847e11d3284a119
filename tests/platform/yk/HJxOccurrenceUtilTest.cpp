#include <gtest/gtest.h>

#include "platform/hv/HVxDVNodeColorModifier.h"
#include "platform/hv/HVxDVOccColorModifier.h"
#include "platform/hv/HVxUtil.h"
#include "platform/kn/KNxComponentInstance.h"
#include "platform/standin/Controls.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/HJxOccurrenceUtil.h"
#include "platform/yk/HJxPathUtil.h"
#include "platform/yk/YKxDesignViewManager.h"

namespace {

class OccurrenceColours : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

// The newest colour modifier that resolves to the path gives the style; one
// that does not resolve, or resolves elsewhere, is passed over.
TEST_F(OccurrenceColours, TheNewestModifierResolvingToThePathGivesTheStyle) {
  HJxAssmDoc* document = standin::NewAssemblyDoc();
  YKxStylesCollection* looks = standin::RenderingStyles(document);
  NHeSegment* segment = document->GetSegment();
  const JPxScenePath path({NHeRef<JPxSceneNode>(segment->Create<JPxSceneNode>(1))});
  const JPxScenePath elsewhere({NHeRef<JPxSceneNode>(segment->Create<JPxSceneNode>(2))});
  NHeRef<YKxDesignView> view = document->GetDesignViewManager()->GetActiveDesignView(false);
  // Adds the modifier to the view first and then fixes what it resolves to, so the order of the
  // add calls is the age order the lookup sees.
  auto add = [&](YKxDesignViewModifier* modifier, const JPxScenePath& at, bool resolves) {
    view->AddModifier(modifier);
    standin::SetResolvedPath(modifier, at, resolves);
  };
  // Builds an occurrence modifier with an empty passive path. Its own path therefore tells the
  // modifiers apart in no way; the resolved path given to add does.
  auto colour = [&](const wchar_t* name) {
    auto* modifier = view->GetSegment()->Create<HVxDVOccColorModifier>(KNxPassiveOccPath());
    modifier->SetRenderingStyle(standin::AddRenderingStyle(looks, name, WLxMaterial()));
    return modifier;
  };
  // With no modifiers in the view yet there is no style to give.
  EXPECT_FALSE(HJxOccurrenceUtil::GetOccurrenceRenderingStyle(document, view, path).HasTarget());
  add(colour(L"Old"), path, true);
  auto* node = view->GetSegment()->Create<HVxDVNodeColorModifier>(NHeRef<KNxNode>(), KNxOccurrencePath());
  node->SetRenderingStyle(standin::AddRenderingStyle(looks, L"Node", WLxMaterial()));
  add(node, path, true);
  add(colour(L"Unresolved"), path, false);
  add(colour(L"Elsewhere"), elsewhere, true);

  // Going back from the newest, Elsewhere resolves to another path and Unresolved does not
  // resolve, so Node is the first match and the older Old is not used. A node modifier thus
  // competes with occurrence modifiers on age alone.
  EXPECT_EQ(HJxOccurrenceUtil::GetOccurrenceRenderingStyle(document, view, path)->GetName(), L"Node");
  EXPECT_EQ(HJxOccurrenceUtil::GetOccurrenceRenderingStyle(document, view, elsewhere)->GetName(), L"Elsewhere");
  // A missing view and an empty scene path both yield no style, even though the modifiers are
  // still in place.
  EXPECT_FALSE(HJxOccurrenceUtil::GetOccurrenceRenderingStyle(document, NHeRef<YKxDesignView>(), path).HasTarget());
  EXPECT_FALSE(HJxOccurrenceUtil::GetOccurrenceRenderingStyle(document, view, JPxScenePath()).HasTarget());
}

// An occurrence leads to the scene path of the node recorded for it, while
// that node lives.
TEST_F(OccurrenceColours, PathToPathLeadsFromAnOccurrenceToItsNode) {
  HJxAssmDoc* document = standin::NewAssemblyDoc();
  NHeSegment* segment = document->GetSegment();
  const KNxOccurrencePath first({NHeRef<KNxComponentInstance>(segment->Create<KNxComponentInstance>(
      NHeRef<KNxFileInstance>(), 3u))});
  // This occurrence gets no node, which gives the conversion below a path it cannot answer.
  const KNxOccurrencePath second({NHeRef<KNxComponentInstance>(segment->Create<KNxComponentInstance>(
      NHeRef<KNxFileInstance>(), 4u))});
  JPxSceneNode* node = segment->Create<JPxSceneNode>(30);
  standin::MapSceneNodeToOccurrence(node, first);

  JPxScenePath path;
  ASSERT_TRUE(HJxPathUtil::PathToPath(first, path, false));
  EXPECT_EQ(path, JPxScenePath({NHeRef<JPxSceneNode>(node)}));
  KNxOccurrencePath back;
  // The way back has to give the same occurrence, so the mapping is checked in both directions.
  ASSERT_TRUE(HJxPathUtil::PathToPath(path, back));
  EXPECT_EQ(back, first);

  // Starts with one node in it so that the size check at the end can tell a failed conversion that
  // leaves the output alone from one that clears it.
  JPxScenePath untouched({NHeRef<JPxSceneNode>(node)});
  EXPECT_FALSE(HJxPathUtil::PathToPath(second, untouched, false));
  // The mapping for first was recorded earlier, yet the conversion must fail once its node is
  // deleted.
  segment->Delete(node);
  EXPECT_FALSE(HJxPathUtil::PathToPath(first, untouched, false));
  EXPECT_EQ(untouched.GetNodes().size(), 1u);
}

// The host finds a style by its name or its internal name, own styles first.
TEST_F(OccurrenceColours, GetStyleByAnyNameFindsNamesAndInternalNames) {
  YKxSceneDoc* document = standin::NewPartDoc();
  YKxStylesCollection* looks = standin::RenderingStyles(document);
  YKxRenderingStyle* red = standin::AddRenderingStyle(looks, L"Red", WLxMaterial());
  standin::SetInternalName(red, L"1:Crimson");
  YKxRenderingStyle* bronze = standin::AddLibraryRenderingStyle(looks, L"Bronze", WLxMaterial());
  struct Case {
    const wchar_t* name;
    YKxStyle* found;
  };
  // The match is exact: "red" differs from "Red" in case, and "Crimson" lacks the "1:" that
  // belongs to the internal name. Bronze shows that library styles are searched as well.
  const Case cases[] = {
      {L"Red", red}, {L"1:Crimson", red}, {L"Bronze", bronze}, {L"red", nullptr}, {L"Crimson", nullptr}, {L"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(standin::detail::Narrow(c.name));
    EXPECT_EQ(HVxUtil::GetStyleByAnyName(looks, c.name).GetTarget(), c.found);
  }
  EXPECT_FALSE(HVxUtil::GetStyleByAnyName(nullptr, L"Red").HasTarget());
}

}  // namespace
