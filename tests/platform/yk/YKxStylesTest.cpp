#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hv/HVxCacheStyleRequest.h"
#include "platform/lustrin/NQxLustrinUtil.h"
#include "platform/standin/Controls.h"
#include "platform/standin/LustrinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxStyles.h"

namespace {

class YKxStylesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    document = standin::NewPartDoc();
  }
  YKxSceneDoc* document = nullptr;
};

TEST_F(YKxStylesTest, FiltersGiveOwnStylesThenTheLibrarysAndLookupsAreExact) {
  YKxStylesCollection* looks = standin::RenderingStyles(document);
  YKxStyle* red = standin::AddRenderingStyle(looks, L"Red", WLxMaterial(WLxColor(1, 0, 0)));
  YKxStyle* chrome = standin::AddLibraryRenderingStyle(looks, L"Chrome", WLxMaterial(WLxColor(1, 1, 1)));
  // Shares its name with the document's own style, so the lookups below show which one wins.
  YKxStyle* libraryRed = standin::AddLibraryRenderingStyle(looks, L"Red", WLxMaterial(WLxColor(0, 0, 1)));
  EXPECT_EQ(looks->GetStyles(0), std::vector<YKxStyle*>{red});
  EXPECT_EQ(looks->GetStyles(2), (std::vector<YKxStyle*>{red, chrome, libraryRed}));
  EXPECT_TRUE(looks->GetStyles(1).empty());
  struct Case {
    const wchar_t* name;
    int filter;
    YKxStyle* found;
  };
  // With filter 2 the name `Red` finds the document's own style, as that comes before the
  // library's. Names are compared with case, so `red` finds nothing.
  const Case cases[] = {{L"Red", 0, red},         {L"Red", 2, red},        {L"Chrome", 0, nullptr},
                        {L"Chrome", 2, chrome},   {L"red", 2, nullptr},    {L"Red", 1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(standin::detail::Narrow(c.name) + " " + std::to_string(c.filter));
    EXPECT_EQ(looks->GetStyleByName(c.name, c.filter).GetTarget(), c.found);
  }
  EXPECT_TRUE(red->IsCached());
  EXPECT_FALSE(chrome->IsCached());

  // `Create` succeeds although the name is in use; the clash comes up when the style is added. A
  // refused add changes nothing and leaves no journal entry.
  YKxRenderingStyle* again = YKxRenderingStyle::Create(looks->GetSegment(), L"Red", 0);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(looks->AddStyle(again)) << "the name is taken";
  EXPECT_FALSE(looks->AddStyle(nullptr));
  EXPECT_FALSE(standin::JournalHas("YKxStylesCollection::AddStyle"));
  standin::FailNext("YKxRenderingStyle::Create");
  EXPECT_EQ(YKxRenderingStyle::Create(looks->GetSegment(), L"Blue", 0), nullptr);
}

TEST_F(YKxStylesTest, StylesInterfaceIsThereOnlyWhenGiven) {
  EXPECT_EQ(document->GetInterfaceSet()->QueryInterface(ZOxGuidForYKxStyles), nullptr);
  standin::SetStylesInterface(document);
  auto* styles = static_cast<YKxStyles*>(document->GetInterfaceSet()->QueryInterface(ZOxGuidForYKxStyles));
  ASSERT_NE(styles, nullptr);
  // The interface alone brings no collection: the lookup gives null until
  // `standin::RenderingStyles` has been called for the document.
  EXPECT_EQ(styles->GetDefaultStylesCollection(true, 1), nullptr);
  YKxStylesCollection* looks = standin::RenderingStyles(document);
  EXPECT_EQ(styles->GetDefaultStylesCollection(true, 1), looks);
  // Passing false for the first argument gives null although the collection now exists.
  EXPECT_EQ(styles->GetDefaultStylesCollection(false, 1), nullptr);
  EXPECT_EQ(styles->GetStyleManager()->GetRenderingStylesCollection(L""), looks);
  EXPECT_EQ(styles->GetStyleManager()->GetRenderingStylesCollection(L"Library"), nullptr);
  EXPECT_EQ(looks->GetSegment(), document->GetSegment());
}

TEST_F(YKxStylesTest, CacheRequestCopiesOnlyUncachedMaterialStyles) {
  YKxStylesCollection* materials = standin::MaterialStyles(document);
  YKxMaterialStyle* steel = standin::AddLibraryStyle(materials, L"Steel");
  // Given an internal name that differs from the plain name, so the check below can tell that the
  // copy carries it over.
  standin::SetInternalName(steel, L"1:Steel\n");
  YKxMaterialStyle* own = standin::AddMaterialStyle(materials, L"Iron");
  YKxRenderingStyle* look = standin::AddLibraryRenderingStyle(standin::RenderingStyles(document), L"Red", {});
  struct Case {
    const char* name;
    YKxStyle* style;
    YKxSceneDoc* doc;
    bool succeeds;
  };
  // Row order matters. The fourth row caches `steel` in the document, and the fifth expects the
  // same request to fail for that reason. The third row uses another document, which has no
  // material collection, so it leaves `steel` uncached.
  const Case cases[] = {
      {"a rendering style", look, document, false},
      {"a cached style", own, document, false},
      {"no material collection", steel, standin::NewPartDoc(), false},
      {"a library material style", steel, document, true},
      {"once cached, the library style stays as it is", steel, document, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmartPtr<HVxCacheStyleRequest> request(new HVxCacheStyleRequest(c.style));
    const ZOxResult result = request->Execute(c.doc);
    EXPECT_EQ(result.IsSuccess(), c.succeeds);
    if (!c.succeeds) {
      EXPECT_EQ(result.GetErrorCode(), HVX_E_CANNOT_CACHE_STYLE);
    }
  }
  // The library style remains a separate, uncached object and leads to its copy in the document.
  NHeRef<YKxMaterialStyle> copy = steel->GetCachedStyle(0);
  ASSERT_TRUE(copy.HasTarget());
  EXPECT_TRUE(copy->IsCached());
  EXPECT_EQ(copy->GetInternalName(), L"1:Steel\n");
  // The copy joins the document's own styles after `Iron`, and a lookup with filter 2 now finds it
  // ahead of the library style of the same name.
  EXPECT_EQ(materials->GetStyleNames(0), (std::vector<std::wstring>{L"Iron", L"Steel"}));
  EXPECT_EQ(materials->GetStyleByName(L"Steel", 2), copy);
}

TEST_F(YKxStylesTest, AssetsCompareByDefinitionAndRenameOnRequest) {
  NQxLustrinAssetPtr oak = standin::NewLustrinAsset(L"Oak", L"wood=oak");
  NQxLustrinAssetPtr otherOak = standin::NewLustrinAsset(L"Oak 2", L"wood=oak");
  NQxLustrinAssetPtr pine = standin::NewLustrinAsset(L"Pine", L"wood=pine");
  NQxLustrinAssetPtr none;
  // The definition text decides, not the name: `Oak` and `Oak 2` share `wood=oak` and are equal.
  EXPECT_TRUE(NQxLustrinUtil::CompareLustrinAssets(oak, otherOak));
  EXPECT_FALSE(NQxLustrinUtil::CompareLustrinAssets(oak, pine));
  // Two empty pointers do not count as equal, so a caller cannot use this to test that both are
  // missing.
  EXPECT_FALSE(NQxLustrinUtil::CompareLustrinAssets(none, none));
  EXPECT_TRUE(NQxLustrinUtil::RenameAssetInstance(oak, L"Wood"));
  EXPECT_EQ(NQxLustrinUtil::GetAssetInstanceUIName(oak), L"Wood");
  EXPECT_TRUE(standin::JournalHas("NQxLustrinUtil::RenameAssetInstance Oak -> Wood"));
  // A failed rename must leave the old name in place.
  standin::FailNext("NQxLustrinUtil::RenameAssetInstance");
  EXPECT_FALSE(NQxLustrinUtil::RenameAssetInstance(pine, L"Wood"));
  EXPECT_EQ(NQxLustrinUtil::GetAssetInstanceUIName(pine), L"Pine");
  EXPECT_FALSE(NQxLustrinUtil::RenameAssetInstance(none, L"Wood"));
  // The asset pointer outlives the reset, but its name can no longer be looked up and reads as
  // empty.
  standin::Reset();
  EXPECT_EQ(NQxLustrinUtil::GetAssetInstanceUIName(oak), L"") << "gone with the reset";
}

}  // namespace
