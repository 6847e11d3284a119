// The mesh requests of the stand-in host: what they make, and that Reset
// forgets the last arguments and the style libraries.
#include <gtest/gtest.h>

#include "platform/gv/GVxMeshFeatureCreateRequest.h"
#include "platform/gv/GVxMeshGroupCreateRequest.h"
#include "platform/jp/JPxMeshBodyNode.h"
#include "platform/jp/JPxMeshFeatureNode.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/standin/Controls.h"
#include "platform/standin/GvControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/NQxStyleUtil.h"
#include "platform/yk/SmartPtr.h"

namespace {

// Reset runs on both sides of a test because the tag map and the style utility are reached through
// static Get calls, and the journal and the last arguments through free functions. What one test
// left there would be visible to the next.
class GVxMeshRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

TEST_F(GVxMeshRequestsTest, AGroupThenAFeatureInIt) {
  KYxPartDoc* document = standin::NewPartDoc();
  SmartPtr<GVxMeshGroupCreateRequest> group(new GVxMeshGroupCreateRequest(document->GetPart(), L"Scans"));
  group->VisibleInBrowser(true);
  ASSERT_FALSE(group->Execute(document).IsError());
  const NHeRef<KNxMeshFolder> folder = group->GetMeshGroup();
  ASSERT_TRUE(folder.HasTarget());
  EXPECT_EQ(folder->GetBrowserLabel(), L"Scans");
  // The node is registered under the pair of folder and tag, so the folder alone does not find it.
  // Lookup answers with a bare pointer, hence GetTarget on the other side.
  EXPECT_EQ(JPxSceneTagMap::Get().Lookup(NHeRef<NHeIDed>(folder), kJPxMeshGroupTag),
            group->GetMeshGroupNode().GetTarget());
  EXPECT_EQ(folder->GetFragment()->GetContainer(), NHeRef<NHeIDed>(document->GetPart()));

  // One triangle: three points and one index triple, which must come back unchanged as the
  // coordinate index set of the mesh.
  const GVxMeshFeatureArguments::Points vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const GVxMeshFeatureArguments::Indices indices = {0, 1, 2};
  SmartPtr<GVxMeshFeatureCreateRequest> feature(new GVxMeshFeatureCreateRequest(
      document->GetPart(), L"Scan", folder, group->GetMeshGroupNode(), vertices, indices, {}, {}, {}, {}, {}, {}, -1,
      {}, {}, nullptr, 0, 0, 0, 1, 0));
  // This has to be set before Execute, since the flag is checked on the body node that the
  // execution makes.
  feature->IgnoreEdge(true);
  ASSERT_FALSE(feature->Execute(document).IsError());
  ASSERT_TRUE(feature->GetMeshFeature().HasTarget());
  EXPECT_EQ(folder->GetFeatures(), std::vector<NHeRef<KNxMeshFeature>>{feature->GetMeshFeature()});
  // The cast gives null both for a missing node and for one of another type, so the one assertion
  // below covers both.
  auto* node = dynamic_cast<JPxMeshFeatureNode*>(
      JPxSceneTagMap::Get().Lookup(NHeRef<NHeIDed>(feature->GetMeshFeature()), kJPxMeshFeatureTag));
  ASSERT_NE(node, nullptr);
  // The scene is three levels deep: group node, feature node, body node. The count is asserted
  // first because the next line indexes the list.
  ASSERT_EQ(node->GetChildren().size(), 1u);
  NHeRef<JPxMeshBodyNode> body(node->GetChildren()[0]);
  ASSERT_TRUE(body.HasTarget());
  EXPECT_TRUE(body->IgnoreEdge());
  ASSERT_EQ(group->GetMeshGroupNode()->GetChildren().size(), 1u);
  EXPECT_EQ(group->GetMeshGroupNode()->GetChildren()[0].GetTarget(), node);
  EXPECT_EQ(feature->GetIndexedMesh()[0]->GetCoordinateIndexSet()->GetIndices(), (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_TRUE(standin::JournalHas("Execute GVxMeshFeatureCreateRequest(name=Scan, mode=1)"));
  EXPECT_TRUE(standin::LastMeshFeatureRequest().has_value());

  // The value was seen to be present just before, so its absence now can only come from Reset.
  standin::Reset();
  EXPECT_FALSE(standin::LastMeshFeatureRequest().has_value());
}

TEST_F(GVxMeshRequestsTest, StyleLibrariesAreNamedByTheCollectionsInternalName) {
  KYxPartDoc* document = standin::NewPartDoc();
  YKxStylesCollection* looks = standin::RenderingStyles(document);
  struct Case {
    const wchar_t* internalName;
    const wchar_t* library;
  };
  // The library is the part of the internal name after the colon. A name without a colon yields an
  // empty library, even when it is "Woods" itself.
  for (const Case& c : {Case{L"", L""}, Case{L"Woods", L""}, Case{L"Lustrin:Woods", L"Woods"}}) {
    standin::SetCollectionInternalName(looks, c.internalName);
    EXPECT_EQ(NQxStyleUtil::Get()->GetLibraryName(looks), c.library);
  }
  YKxRenderingStyle* oak = standin::AddRenderingStyle(standin::StyleLibrary(L"Woods"), L"Oak", WLxMaterial());
  // Both names must match exactly: "oak" does not find "Oak". An unknown style or library gives an
  // empty handle.
  EXPECT_EQ(NQxStyleUtil::Get()->GetLibraryStyle(L"Woods", L"Oak").GetTarget(), oak);
  EXPECT_FALSE(NQxStyleUtil::Get()->GetLibraryStyle(L"Woods", L"oak").HasTarget());
  EXPECT_FALSE(NQxStyleUtil::Get()->GetLibraryStyle(L"Metals", L"Oak").HasTarget());
  standin::Reset();
  // The same lookup succeeded above, so an empty handle here means that the library's content went
  // with the reset.
  EXPECT_FALSE(NQxStyleUtil::Get()->GetLibraryStyle(L"Woods", L"Oak").HasTarget());
}

}  // namespace
