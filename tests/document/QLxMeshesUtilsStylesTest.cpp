// Rendering styles for the colours of imported meshes: "r,g,b" names, styles
// found again by their material, style libraries, the default style.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/QLxMeshesUtils.h"
#include "document/VrnDocumentFixture.h"
#include "platform/standin/YkControls.h"
#include "platform/wl/WLxImage.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxStylesCollection.h"

namespace {

// (1.0, 0.5, 0.0): 0.5 * 255 = 127.5 truncates to 127.
const WLxMaterial kOrange(WLxColor(1.0f, 0.5f, 0.0f), WLxColor(1.0f, 0.5f, 0.0f), WLxColor(0, 0, 0),
                          WLxColor(1, 1, 1), 10.0f);
// The other colour, for styles that must not match orange by their material.
const WLxMaterial kGrey(WLxColor(0.5f, 0.5f, 0.5f));

// Gives each test a new part and its collection of rendering styles. The calls under test work on
// a style info made from the part, which pairs that collection with a list of style names; the
// tests look at both, because a style can be in the collection without being listed.
class MeshStyles : public VrnDocumentFixture {
 protected:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    document = standin::NewPartDoc();
    looks = standin::RenderingStyles(document);
  }

  DocDefaultStyleInfo Info() const {
    DocDefaultStyleInfo info;
    QLxVrnUtils::GetDocDefaultStyleInfo(document, info, true);
    return info;
  }

  KYxPartDoc* document = nullptr;
  YKxStylesCollection* looks = nullptr;
};

TEST_F(MeshStyles, AColourWithoutANameGetsOneStyleNamedByItsValues) {
  DocDefaultStyleInfo info = Info();
  standin::ClearJournal();
  // An empty name asks for one made from the colour.
  const NHeRef<YKxRenderingStyle> first = QLxMeshesUtils::CreateAndAddRenderStyle(info, kOrange, L"", 0.0f);
  ASSERT_TRUE(first.HasTarget());
  EXPECT_EQ(first->GetName(), L"255,127,0");
  EXPECT_EQ(first->GetRenderAttributes(), kOrange);
  EXPECT_EQ(looks->GetStyleByName(L"255,127,0", 0), NHeRef<YKxStyle>(first));

  // Asked again, by material or by its integer values, the style is found.
  const int rgb[3] = {255, 127, 0};
  const WLxMaterial fromRgb = QLxMeshesUtils::MaterialFromRGB(rgb, 1.0f);
  EXPECT_EQ(QLxMeshesUtils::CreateAndAddRenderStyle(info, kOrange, L"", 0.0f), first);
  const NHeRef<YKxRenderingStyle> second = QLxMeshesUtils::CreateAndAddRenderStyle(info, rgb, 1.0f);
  EXPECT_EQ(info.names, (std::vector<std::wstring>{L"255,127,0"})) << "listed once";
  // Three calls lead to one creation and one addition; the later two find the style that is there.
  EXPECT_EQ(JournalLines({"YKxRenderingStyle::Create", "YKxStylesCollection::AddStyle"}),
            (std::vector<std::string>{"YKxRenderingStyle::Create 255,127,0 0",
                                      "YKxStylesCollection::AddStyle 255,127,0"}));
  // 127 / 255 is not 0.5: the integer colour is a material of its own, and
  // its name is taken by the first style.
  EXPECT_NE(fromRgb, kOrange);
  EXPECT_EQ(second, first);
}

TEST_F(MeshStyles, CreateAndAddRenderStyle) {
  struct Case {
    const char* name;
    const wchar_t* given;
    // The style is in the collection but not in the info's list of names, so finding it takes a
    // look into the collection.
    bool existing;  // a style of the name is there already, in another colour
    const char* failing;
    bool collection;
    const wchar_t* result;  // null: none
  };
  const Case cases[] = {
      {"named", L"Lacquer", false, nullptr, true, L"Lacquer"},
      {"the name is taken", L"Lacquer", true, nullptr, true, L"Lacquer"},
      {"creation fails", L"Lacquer", false, "YKxRenderingStyle::Create", true, nullptr},
      {"no collection", L"Lacquer", false, nullptr, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KYxPartDoc* doc = standin::NewPartDoc();
    // Without a collection the info keeps its initial state, which the last row needs: no style
    // can be added, and none is returned.
    DocDefaultStyleInfo info;
    if (c.collection) info.collection = standin::RenderingStyles(doc);
    YKxRenderingStyle* existing = c.existing ? standin::AddRenderingStyle(info.collection, L"Lacquer", kGrey) : nullptr;
    if (c.failing) standin::FailNext(c.failing);
    const NHeRef<YKxRenderingStyle> style = QLxMeshesUtils::CreateAndAddRenderStyle(info, kOrange, c.given, 0.0f);
    ASSERT_EQ(style.HasTarget(), c.result != nullptr);
    // A style taken by its name is listed just like a new one, while a failure adds nothing to the
    // list.
    EXPECT_EQ(info.names, c.result ? std::vector<std::wstring>{c.result} : std::vector<std::wstring>{});
    if (!style.HasTarget()) continue;
    EXPECT_EQ(style->GetName(), c.result);
    if (existing) {
      EXPECT_EQ(style.GetTarget(), existing);
      EXPECT_EQ(style->GetRenderAttributes(), kGrey) << "a style taken by name keeps its look";
    } else {
      EXPECT_EQ(style->GetRenderAttributes(), kOrange);
    }
  }
}

TEST_F(MeshStyles, IntegerColoursMakeTheirMaterialAndName) {
  DocDefaultStyleInfo info = Info();
  // Missing colour values give no style, even though the collection is there.
  EXPECT_FALSE(QLxMeshesUtils::CreateAndAddRenderStyle(info, nullptr, 0.5f).HasTarget());

  // Each value is divided by 255: 51 gives 0.2, 102 gives 0.4 and 255 gives 1. The name is made
  // from the integers themselves, so nothing is lost by rounding.
  const int rgb[3] = {51, 102, 255};
  const NHeRef<YKxRenderingStyle> style = QLxMeshesUtils::CreateAndAddRenderStyle(info, rgb, 0.25f);
  ASSERT_TRUE(style.HasTarget());
  EXPECT_EQ(style->GetName(), L"51,102,255");
  const WLxMaterial& material = style->GetRenderAttributes();
  // The colour goes into both ambient and diffuse; emissive, specular and shininess are fixed
  // values.
  EXPECT_EQ(material.GetAmbient(), WLxColor(0.2f, 0.4f, 1.0f, 1.0f));
  EXPECT_EQ(material.GetDiffuse(), WLxColor(0.2f, 0.4f, 1.0f, 1.0f));
  EXPECT_EQ(material.GetEmissive(), WLxColor(0, 0, 0, 1));
  EXPECT_EQ(material.GetSpecular(), WLxColor(1, 1, 1, 1));
  EXPECT_EQ(material.GetShininess(), 10.0f);
  // The last argument of the call is the transparency.
  EXPECT_EQ(material.GetTransparency(), 0.25f);
}

TEST_F(MeshStyles, FindLooksInTheLibraryOfALibraryCollection) {
  const WLxImage picture(1, 1);
  // Has the orange that is searched for, so its texture is the reason it is passed over.
  YKxRenderingStyle* textured = standin::AddRenderingStyle(looks, L"Veneer", kOrange);
  standin::SetTexture(textured, L"D:\\maps\\veneer.png", picture);
  standin::AddRenderingStyle(looks, L"Oak", kGrey);
  standin::AddRenderingStyle(looks, L"Plain", kOrange);
  // The same name as the grey style above, but in orange and in a library. Which of the two is
  // returned shows where the search looked.
  YKxRenderingStyle* woodsOak = standin::AddRenderingStyle(standin::StyleLibrary(L"Woods"), L"Oak", kOrange);

  struct Case {
    const char* name;
    const wchar_t* internalName;
    std::vector<std::wstring> names;
    const wchar_t* found;  // the collection's style of that name; null: none
    bool library;          // the library's style instead
  };
  // An internal name with a prefix and a colon sends the search to the library named after the
  // colon; "Woods" alone does not. "Plain" exists in the part but not in the library, so the fifth
  // row shows that a library search does not fall back to the part's own styles.
  const Case cases[] = {
      {"no names", L"", {}, nullptr, false},
      {"a textured style is passed over", L"", {L"Veneer", L"Oak", L"Plain"}, L"Plain", false},
      {"another colour only", L"", {L"Oak"}, nullptr, false},
      {"a library collection", L"Lustrin:Woods", {L"Veneer", L"Oak"}, nullptr, true},
      {"a library without the style", L"Lustrin:Woods", {L"Plain"}, nullptr, false},
      {"another kind of internal name", L"Woods", {L"Oak", L"Plain"}, L"Plain", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The collection is shared by the rows, so its internal name is set each time and none carries
    // over.
    standin::SetCollectionInternalName(looks, c.internalName);
    // The search goes by these names, not by the whole collection: with no names nothing is found,
    // although "Plain" has the right material.
    DocDefaultStyleInfo info{looks, c.names};
    const NHeRef<YKxRenderingStyle> style = QLxMeshesUtils::FindInDocDefaultStyleCollection(info, kOrange);
    if (c.library) {
      EXPECT_EQ(style.GetTarget(), woodsOak);
    } else if (c.found) {
      EXPECT_EQ(NHeRef<YKxStyle>(style), looks->GetStyleByName(c.found, 0));
    } else {
      EXPECT_FALSE(style.HasTarget());
    }
  }
}

TEST_F(MeshStyles, CreateMaterialAndStylenameNamesTheStyleOfTheColour) {
  const int blue[3] = {0, 0, 255};
  const int grey[3] = {128, 128, 128};
  // Grey of 0.5, which 128 / 255 does not equal, so the integer grey below finds no style and is
  // named by its values.
  YKxRenderingStyle* deflt = standin::AddRenderingStyle(looks, L"Default", kGrey);
  // Built with the same function and value as the material the call compares with, so the colour
  // leads to the name "Sky" instead of "0,0,255".
  standin::AddRenderingStyle(looks, L"Sky", QLxMeshesUtils::MaterialFromRGB(blue, 1.0f));

  struct Case {
    const char* name;
    YKxSceneDoc* document;
    const int* rgb;
    bool result;
    const wchar_t* styleName;
  };
  const Case cases[] = {
      {"a style of the colour", document, blue, true, L"Sky"},
      {"no style of the colour", document, grey, true, L"128,128,128"},
      {"no rgb", document, nullptr, false, L"unchanged"},
      {"no document", nullptr, blue, false, L"unchanged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WLxMaterial material;
    // Filled beforehand to show that a refused call leaves the caller's name alone.
    std::wstring styleName = L"unchanged";
    EXPECT_EQ(QLxMeshesUtils::CreateMaterialAndStylename(c.document, c.rgb, material, styleName), c.result);
    EXPECT_EQ(styleName, c.styleName);
    // The rows that fail may have no colour values, so the expected material is built just for
    // those that succeed.
    if (c.result) {
      EXPECT_EQ(material, QLxMeshesUtils::MaterialFromRGB(c.rgb, 1.0f));
    }
  }
  EXPECT_EQ(looks->GetDefaultStyle().GetTarget(), deflt);
}

TEST_F(MeshStyles, GetDefaultRenderStyle) {
  struct Style {
    const wchar_t* name;
    const wchar_t* internalName;
    bool rendering;
  };
  struct Case {
    const char* name;
    std::vector<Style> styles;
    const wchar_t* result;  // null: none
  };
  // An internal name of Default wins even when it comes later in the collection. Without one, the
  // first style with no internal name is taken, B and not C. If the style marked Default is not a
  // rendering style the result is empty, and the search does not go on to A.
  const Case cases[] = {
      {"the internal name Default", {{L"A", L"", true}, {L"B", L"Default", true}}, L"B"},
      {"else no internal name", {{L"A", L"1:Steel", true}, {L"B", L"", true}, {L"C", L"", true}}, L"B"},
      {"every style has an internal name", {{L"A", L"1:Steel", true}}, nullptr},
      {"the default is no rendering style", {{L"M", L"Default", false}, {L"A", L"", true}}, nullptr},
      {"no styles", {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KYxPartDoc* doc = standin::NewPartDoc();
    YKxStylesCollection* collection = standin::RenderingStyles(doc);
    for (const Style& s : c.styles) {
      // The cast gives both branches the common base type, which the conditional expression needs.
      YKxStyle* style = s.rendering ? static_cast<YKxStyle*>(standin::AddRenderingStyle(collection, s.name, kGrey))
                                    : standin::AddMaterialStyle(collection, s.name);
      standin::SetInternalName(style, s.internalName);
    }
    const NHeRef<YKxRenderingStyle> style = QLxMeshesUtils::GetDefaultRenderStyle(collection);
    ASSERT_EQ(style.HasTarget(), c.result != nullptr);
    if (c.result) {
      EXPECT_EQ(style->GetName(), c.result);
    }
  }
  // A missing collection is accepted and gives no style, like an empty one.
  EXPECT_FALSE(QLxMeshesUtils::GetDefaultRenderStyle(nullptr).HasTarget());
}

}  // namespace
