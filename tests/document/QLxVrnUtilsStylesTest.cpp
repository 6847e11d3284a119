#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "document/QLxColorWithTexture.h"
#include "document/VrnDocumentFixture.h"
#include "platform/lustrin/NQxLustrinUtil.h"
#include "platform/mfc/CString.h"
#include "platform/standin/LustrinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxMaterialStyle.h"
#include "platform/yk/YKxRenderingStyle.h"
#include "platform/yk/YKxStylesCollection.h"

namespace {

// The three colours differ by full channels, so a tolerant colour comparison cannot take one for
// another. The near match that is meant to succeed is built separately in the material test.
const WLxMaterial kRed(WLxColor(1.0f, 0.0f, 0.0f));
const WLxMaterial kGreen(WLxColor(0.0f, 1.0f, 0.0f));
const WLxMaterial kBlue(WLxColor(0.0f, 0.0f, 1.0f));

// Resets the shared QLxColorWithTexture instance before each test, so that nothing it holds
// carries over from an earlier one, and supplies a new part document.
class VrnStyles : public VrnDocumentFixture {
 protected:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    QLxColorWithTexture::Get().Reset();
    document = standin::NewPartDoc();
  }

  // A null collection gives an empty list, which lets the cases without a collection compare names
  // before and after the call with no branch of their own.
  static std::vector<std::wstring> names(YKxStylesCollection* collection, int filter = 0) {
    return collection ? collection->GetStyleNames(filter) : std::vector<std::wstring>{};
  }

  YKxSceneDoc* document = nullptr;
};

// Both functions append to what the caller passes in and take only the collection's own styles.
// With Red, Blue and the library style Chrome present, a vector holding one null entry grows to
// three entries, and Chrome is left out. If the interface or the collections are absent, the
// arguments come back as they were.
TEST_F(VrnStyles, DocumentStylesAreTheOwnStylesOfItsCollections) {
  struct Case {
    const char* name;
    bool interface, collections;
  };
  const Case cases[] = {{"no styles interface", false, false},
                        {"an interface without collections", true, false},
                        {"both collections", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    YKxSceneDoc* doc = standin::NewPartDoc();
    if (c.interface) standin::SetStylesInterface(doc);
    YKxStyle* kept = nullptr;
    if (c.collections) {
      kept = standin::AddRenderingStyle(standin::RenderingStyles(doc), L"Red", kRed);
      standin::AddRenderingStyle(standin::RenderingStyles(doc), L"Blue", kBlue);
      standin::AddLibraryRenderingStyle(standin::RenderingStyles(doc), L"Chrome", kBlue);
      standin::AddMaterialStyle(standin::MaterialStyles(doc), L"Steel");
      standin::AddLibraryStyle(standin::MaterialStyles(doc), L"Copper");
    }
    // The null entry is there to show that the function appends; a function that cleared the
    // vector first would otherwise pass unnoticed.
    std::vector<YKxStyle*> styles{nullptr};
    QLxVrnUtils::GetDocStylesVector(doc, styles);
    DocDefaultStyleInfo looks{nullptr, {L"before"}};
    // The last argument picks the collection: true reads the rendering styles, false the material
    // styles.
    QLxVrnUtils::GetDocDefaultStyleInfo(doc, looks, true);
    DocDefaultStyleInfo materials;
    QLxVrnUtils::GetDocDefaultStyleInfo(doc, materials, false);
    if (!c.collections) {
      EXPECT_EQ(styles, std::vector<YKxStyle*>{nullptr});
      EXPECT_EQ(looks.collection, nullptr);
      EXPECT_EQ(looks.names, std::vector<std::wstring>{L"before"});
      EXPECT_EQ(materials.collection, nullptr);
      continue;
    }
    // An assertion rather than an expectation, because the next lines index entries 1 and 2.
    ASSERT_EQ(styles.size(), 3u) << "appended after what was there";
    EXPECT_EQ(styles[1], kept);
    EXPECT_EQ(styles[2]->GetName(), L"Blue");
    EXPECT_EQ(looks.collection, standin::RenderingStyles(doc));
    EXPECT_EQ(looks.names, (std::vector<std::wstring>{L"before", L"Red", L"Blue"}));
    EXPECT_EQ(materials.collection, standin::MaterialStyles(doc));
    EXPECT_EQ(materials.names, std::vector<std::wstring>{L"Steel"});
  }
  // A null document is accepted and adds nothing.
  std::vector<YKxStyle*> none;
  QLxVrnUtils::GetDocStylesVector(nullptr, none);
  EXPECT_TRUE(none.empty());
}

// The search makes three full passes over the list, so a match of a better kind wins even when it
// stands later. Names are compared first, then internal names with their line feeds removed, then
// internal names against the text prefixed with "1:". Case is ignored throughout, and within one
// pass the earliest style wins.
TEST_F(VrnStyles, StyleByNameTriesNamesThenInternalNamesThenTheirNumberedForm) {
  struct Style {
    const wchar_t* name;
    const wchar_t* internalName;
  };
  struct Case {
    const char* pass;
    std::vector<Style> styles;
    int found;  // index, -1 none
  };
  // In the first case style 0 matches "steel" by internal name only and style 1 by name, so 1 is
  // expected. In the last case nothing fits: "2:" is another prefix, the leading space counts, and
  // a carriage return is not stripped as a line feed is.
  const std::vector<Case> cases = {
      {"name, before an earlier internal name", {{L"Iron", L"steel\n"}, {L"STEEL", L""}}, 1},
      {"internal name without its line feeds, before an earlier numbered one",
       {{L"Iron", L"1:Steel\n"}, {L"Copper", L"Steel\n\n"}}, 1},
      {"numbered internal name", {{L"Iron", L"1:Steel\n"}}, 0},
      {"first of two", {{L"Iron", L"1:steel"}, {L"Tin", L"1:STEEL"}}, 0},
      {"other text is no match", {{L"Iron", L"2:steel"}, {L"Steel2", L" steel"}, {L"Tin", L"steel\r"}}, -1},
  };
  // Serves as the initial value of the result. It belongs to another document and is not in the
  // searched list, so seeing it again proves that a failed search leaves the caller's pointer
  // alone.
  YKxStyle* untouched = standin::AddMaterialStyle(standin::MaterialStyles(document), L"Sentinel");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pass);
    YKxStylesCollection* collection = standin::MaterialStyles(standin::NewPartDoc());
    // The leading null entry makes the search step over a null pointer. It also shifts the styles
    // by one, which is why the expected index gets 1 added below.
    std::vector<YKxStyle*> styles{nullptr};
    for (const Style& s : c.styles) {
      YKxMaterialStyle* style = standin::AddMaterialStyle(collection, s.name);
      standin::SetInternalName(style, s.internalName);
      styles.push_back(style);
    }
    YKxStyle* found = untouched;
    QLxVrnUtils::GetStyleByName(L"steel", styles, &found);
    EXPECT_EQ(found, c.found < 0 ? untouched : styles[static_cast<std::size_t>(c.found) + 1]);
  }
}

// Unlike the search in a vector, this lookup respects case: "red" finds nothing although Red
// exists. Red is in both places and the own style is returned; Chrome is only in the library and
// is still found. An empty name, a null document and a document without a collection give an empty
// reference.
TEST_F(VrnStyles, RenderingStyleByNameLooksAtOwnThenLibraryStyles) {
  YKxStylesCollection* looks = standin::RenderingStyles(document);
  YKxRenderingStyle* red = standin::AddRenderingStyle(looks, L"Red", kRed);
  YKxRenderingStyle* chrome = standin::AddLibraryRenderingStyle(looks, L"Chrome", kBlue);
  YKxRenderingStyle* libraryRed = standin::AddLibraryRenderingStyle(looks, L"Red", kBlue);
  struct Case {
    YKxSceneDoc* doc;
    const wchar_t* name;
    YKxRenderingStyle* found;
  };
  const Case cases[] = {
      {document, L"Red", red},    {document, L"Chrome", chrome}, {document, L"red", nullptr},
      {document, L"", nullptr},   {nullptr, L"Red", nullptr},    {standin::NewPartDoc(), L"Red", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(standin::detail::Narrow(c.name));
    EXPECT_EQ(QLxVrnUtils::GetRenderingStyleByName(c.doc, c.name).GetTarget(), c.found);
  }
  // The two styles called Red must be different objects, or the case that expects the own one
  // would prove nothing.
  EXPECT_NE(libraryRed, red);
}

// The order of the search is the part's style if its colour matches, then the first own untextured
// style of that colour, then a name. The name is the requested one or "Appearance" if that is
// empty, numbered until no own style has it. A library style of that name is returned as it is;
// otherwise a style is created and added to the collection.
TEST_F(VrnStyles, RenderStyleForAMaterialIsFoundOrMadeStepByStep) {
  struct Look {
    const wchar_t* name;
    WLxMaterial material;
    bool library = false;
    bool textured = false;
  };
  struct Case {
    const char* step;
    const wchar_t* name;
    WLxMaterial material;
    std::vector<Look> looks;
    std::optional<WLxMaterial> partStyle;
    bool collection = true;
    const char* failure = nullptr;
    const wchar_t* result = nullptr;  // the style's name; null: none
    bool created = false;
  };
  // Differs from green by 0.001 in the blue channel, which still counts as the same colour. Lime
  // is therefore returned ahead of Grass, the exact match that comes later.
  const WLxMaterial nearlyGreen(WLxColor(0.0f, 1.0f, 0.001f));
  // For numbering, "red" and "RED1" block Red and Red1 because case is ignored, so the new style
  // is Red2. In the library case own Red blocks the first name, and the library's Red1 is taken
  // although it is blue: once a name is chosen, the colour is no longer compared.
  const std::vector<Case> cases = {
      {"not a material", L"Red", WLxMaterial::NotAMaterial(), {{L"Red", kRed}}, {}, true, nullptr, nullptr, false},
      {"the part style of the same colour", L"Leaf", kGreen, {{L"Lime", kGreen}}, kGreen, true, nullptr,
       L"PartLook", false},
      {"a part style of another colour", L"Leaf", kGreen, {{L"Lime", kGreen}}, kBlue, true, nullptr, L"Lime", false},
      {"the first untextured style of the same colour", L"Leaf", kGreen,
       {{L"Moss", kGreen, false, true}, {L"Sky", kBlue}, {L"Lime", nearlyGreen}, {L"Grass", kGreen}}, {}, true,
       nullptr, L"Lime", false},
      {"library styles are not searched by colour", L"Leaf", kGreen, {{L"Moss", kGreen, true}}, {}, true, nullptr,
       L"Leaf", true},
      {"the next free number, ignoring case", L"Red", kGreen, {{L"red", kBlue}, {L"RED1", kBlue}}, {}, true,
       nullptr, L"Red2", true},
      {"the default appearance name", L"", kGreen, {}, {}, true, nullptr, L"Appearance", true},
      {"the default appearance name, numbered", L"", kGreen, {{L"appearance", kBlue}}, {}, true, nullptr,
       L"Appearance1", true},
      {"a library style of the chosen name", L"Red", kGreen, {{L"Red", kBlue}, {L"Red1", kBlue, true}}, {}, true,
       nullptr, L"Red1", false},
      {"no rendering collection", L"Red", kGreen, {}, {}, false, nullptr, nullptr, false},
      {"creation fails", L"Red", kGreen, {}, {}, true, "YKxRenderingStyle::Create", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    YKxSceneDoc* doc = standin::NewPartDoc();
    // Set for each case, so that the case without a collection lacks just the collection and not
    // the whole interface.
    standin::SetStylesInterface(doc);
    YKxStylesCollection* looks = c.collection ? standin::RenderingStyles(doc) : nullptr;
    for (const Look& look : c.looks) {
      YKxRenderingStyle* style = look.library ? standin::AddLibraryRenderingStyle(looks, look.name, look.material)
                                              : standin::AddRenderingStyle(looks, look.name, look.material);
      if (look.textured) standin::SetTexture(style, L"moss.png", WLxImage(1, 1));
    }
    if (c.partStyle) {
      // Created straight in the segment and not added to the collection here, so a result called
      // PartLook shows that the part's own style was consulted.
      YKxRenderingStyle* part = doc->GetSegment()->Create<YKxRenderingStyle>(L"PartLook", true);
      part->SetRenderAttributes(*c.partStyle);
      standin::SetPartRenderingStyle(doc, part);
    }
    const std::vector<std::wstring> before = names(looks);
    // Cleared after the set-up, as creating PartLook would otherwise be able to show up as a
    // creation by the tested call. The failure is armed last for a similar reason: the set-up must
    // not use it up.
    standin::ClearJournal();
    if (c.failure) standin::FailNext(c.failure);

    NHeRef<YKxRenderingStyle> style = QLxVrnUtils::ProcessRenderStyleOnDoc(doc, CString(c.name), c.material);

    ASSERT_EQ(style.HasTarget(), c.result != nullptr);
    const std::wstring resultName = c.result ? c.result : L"";
    if (c.result) {
      EXPECT_EQ(style->GetName(), resultName);
    }
    // Styles that were there must survive in their order, with a created one at the end.
    std::vector<std::wstring> expected = before;
    if (c.created) {
      expected.push_back(resultName);
      EXPECT_EQ(style->GetRenderAttributes(), c.material);
      EXPECT_TRUE(style->IsCached());
      // The whole journal is compared, so the style must be created before it is added and no
      // other recorded host call may occur.
      EXPECT_EQ(standin::Journal(),
                (std::vector<std::string>{"YKxRenderingStyle::Create " + standin::detail::Narrow(resultName) + " 0",
                                          "YKxStylesCollection::AddStyle " + standin::detail::Narrow(resultName)}));
    } else {
      // Holds for found styles and for the failing creation alike: a creation that fails leaves no
      // journal entry and nothing half added to the collection.
      EXPECT_TRUE(standin::Journal().empty());
    }
    EXPECT_EQ(names(looks), expected);
  }
  EXPECT_FALSE(QLxVrnUtils::ProcessRenderStyleOnDoc(nullptr, CString(L"Red"), kRed).HasTarget());
}

// Two assets count as the same when their definitions agree, whatever their instance names. The
// requested name is tried first, then numbered ones, until a style holds the same asset or the
// name is free. Before a style is created the asset is renamed to the name chosen, unless it
// already has it.
TEST_F(VrnStyles, RenderStyleForAnAssetCountsPastNamesHoldingOtherAssets) {
  struct Look {
    const wchar_t* name;
    const wchar_t* definition;
  };
  struct Case {
    const char* step;
    const wchar_t* name;
    const wchar_t* assetName;
    std::vector<Look> looks;
    bool collection = true;
    const char* failure = nullptr;
    const wchar_t* result = nullptr;
    bool created = false;
    const char* rename = nullptr;
  };
  // In the counting case wood holds pine and Wood1 holds ash, so both are passed over, and Wood2
  // is reused because it holds oak. If only the first two exist, Wood2 is free, so the asset is
  // renamed from Oak to Wood2 and a style is made.
  const std::vector<Case> cases = {
      {"a free name", L"Wood", L"Oak", {}, true, nullptr, L"Wood", true, "Oak -> Wood"},
      {"the same asset under the name", L"Wood", L"Oak", {{L"Wood", L"oak"}}, true, nullptr, L"Wood", false},
      {"the same asset under the name in another case", L"Wood", L"Oak", {{L"WOOD", L"oak"}}, true, nullptr,
       L"WOOD", false},
      {"counting past other assets", L"Wood", L"Oak", {{L"wood", L"pine"}, {L"Wood1", L"ash"}, {L"Wood2", L"oak"}},
       true, nullptr, L"Wood2", false},
      {"counting to a free name", L"Wood", L"Oak", {{L"Wood", L"pine"}, {L"wood1", L"ash"}}, true, nullptr,
       L"Wood2", true, "Oak -> Wood2"},
      {"the asset already named so", L"Wood", L"Wood", {}, true, nullptr, L"Wood", true},
      {"the default appearance name", L"", L"Oak", {}, true, nullptr, L"Appearance", true, "Oak -> Appearance"},
      {"no rendering collection", L"Wood", L"Oak", {}, false},
      {"creation fails after the rename", L"Wood", L"Oak", {}, true, "YKxRenderingStyle::Create", nullptr, false,
       "Oak -> Wood"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    YKxSceneDoc* doc = standin::NewPartDoc();
    standin::SetStylesInterface(doc);
    YKxStylesCollection* looks = c.collection ? standin::RenderingStyles(doc) : nullptr;
    // Existing assets get the instance name Other, so a match can come only from the definition.
    for (const Look& look : c.looks)
      standin::AddAssetStyle(looks, look.name, standin::NewLustrinAsset(L"Other", look.definition));
    NQxLustrinAssetPtr asset = standin::NewLustrinAsset(c.assetName, L"oak");
    const std::vector<std::wstring> before = names(looks);
    standin::ClearJournal();
    if (c.failure) standin::FailNext(c.failure);

    NHeRef<YKxRenderingStyle> style = QLxVrnUtils::ProcessRenderStyleOnDoc(doc, CString(c.name), asset);

    ASSERT_EQ(style.HasTarget(), c.result != nullptr);
    if (c.result) {
      EXPECT_EQ(style->GetName(), c.result);
    }
    std::vector<std::wstring> expected = before;
    if (c.created) {
      expected.push_back(c.result);
      EXPECT_EQ(style->GetAppearanceAsset(), asset);
    }
    EXPECT_EQ(names(looks), expected);
    // Reusing a style must leave the passed asset's name alone, so those cases expect no rename
    // entry.
    EXPECT_EQ(JournalLines({"NQxLustrinUtil::RenameAssetInstance"}),
              c.rename ? std::vector<std::string>{std::string("NQxLustrinUtil::RenameAssetInstance ") + c.rename}
                       : std::vector<std::string>{});
    if (c.rename) {
      // The rename comes before the creation and is not undone when that fails, so the asset is
      // then called Wood although no style exists.
      EXPECT_EQ(NQxLustrinUtil::GetAssetInstanceUIName(asset), c.result ? c.result : L"Wood");
    }
  }
}

// An own style is preferred; failing that, a library style is brought into the document by a cache
// request. When neither gives a style, find-only mode returns an empty reference, while the other
// mode creates one, called "Material" if no name was given. Property values are written only in
// the second mode.
TEST_F(VrnStyles, MaterialStyleIsFoundCachedOrMade) {
  struct Case {
    const char* step;
    const wchar_t* name;
    bool findOnly;
    const wchar_t* own = nullptr;
    const wchar_t* library = nullptr;
    const char* failure = nullptr;
    const wchar_t* result = nullptr;
    const char* journal = nullptr;  // the request or creation asked of the host
  };
  // The same failing cache request appears in both modes: with find-only set the result is empty,
  // without it Steel is created in the document instead.
  const std::vector<Case> cases = {
      {"find only: an empty name", L"", true, L"Steel", nullptr},
      {"find only: no such style", L"Steel", true, L"Iron", L"Copper"},
      {"find only: an own style", L"Steel", true, L"Steel", L"Steel", nullptr, L"Steel"},
      {"find only: a library style is cached", L"Steel", true, nullptr, L"Steel", nullptr, L"Steel",
       "Execute HVxCacheStyleRequest(style=Steel)"},
      {"find only: the cache request fails", L"Steel", true, nullptr, L"Steel", "HVxCacheStyleRequest"},
      {"an own style", L"Steel", false, L"Steel", nullptr, nullptr, L"Steel"},
      {"a library style is cached", L"Steel", false, nullptr, L"Steel", nullptr, L"Steel",
       "Execute HVxCacheStyleRequest(style=Steel)"},
      {"a failing cache request makes an own style", L"Steel", false, nullptr, L"Steel", "HVxCacheStyleRequest",
       L"Steel", "YKxMaterialStyle::Create Steel 0"},
      {"a new style", L"Steel", false, L"Iron", nullptr, nullptr, L"Steel", "YKxMaterialStyle::Create Steel 0"},
      {"the default material name", L"", false, nullptr, nullptr, nullptr, L"Material",
       "YKxMaterialStyle::Create Material 0"},
      {"creation fails", L"Steel", false, nullptr, nullptr, "YKxMaterialStyle::Create"},
  };
  const double density = 7.85;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    YKxSceneDoc* doc = standin::NewPartDoc();
    // Asking for the collection creates it, so even the cases with no styles have one to search
    // and add to.
    YKxStylesCollection* materials = standin::MaterialStyles(doc);
    YKxMaterialStyle* own = c.own ? standin::AddMaterialStyle(materials, c.own) : nullptr;
    YKxMaterialStyle* library = c.library ? standin::AddLibraryStyle(materials, c.library) : nullptr;
    standin::ClearJournal();
    if (c.failure) standin::FailNext(c.failure);

    NHeRef<YKxMaterialStyle> style = QLxVrnUtils::ProcessMaterialStyleOnDoc(
        doc, CString(c.name), &density, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, c.findOnly);

    ASSERT_EQ(style.HasTarget(), c.result != nullptr);
    // The journal is narrowed to requests and creations because writing the density leaves entries
    // too. A failed request leaves no Execute line.
    EXPECT_EQ(JournalLines({"Execute", "YKxMaterialStyle::Create"}),
              c.journal ? std::vector<std::string>{c.journal} : std::vector<std::string>{});
    // Density must go to the document's own style. Writing it to the library style would change a
    // definition that other documents may draw on.
    if (library) {
      EXPECT_EQ(library->GetDensity(), 0.0) << "the library's style is left alone";
      EXPECT_FALSE(library->IsCached());
    }
    if (!c.result) continue;
    EXPECT_EQ(style->GetName(), c.result);
    EXPECT_TRUE(style->IsCached());
    EXPECT_EQ(materials->GetStyleByName(c.result, 0), style) << "the collection's own style";
    // The density pointer is passed in both modes, so 0.0 shows that find-only ignores it.
    EXPECT_EQ(style->GetDensity(), c.findOnly ? 0.0 : density);
    // Own styles with another name, such as Iron, are skipped here, since the result is then a
    // different object.
    if (own && own->GetName() == c.result) {
      EXPECT_EQ(style.GetTarget(), own);
    }
    // The search from position 0 tests for a leading "Execute". The case that falls back to
    // creation is kept out, because its style is not linked to the library style.
    if (library && c.journal && std::string(c.journal).rfind("Execute", 0) == 0) {
      EXPECT_EQ(library->GetCachedStyle(0), style);
    }
  }
  // This new document was never asked for its material styles, so it has no collection and even
  // the creating mode returns nothing.
  EXPECT_FALSE(QLxVrnUtils::ProcessMaterialStyleOnDoc(standin::NewPartDoc(), CString(L"Steel"), &density, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false)
                   .HasTarget())
      << "no material collection";
}

// A style made after a failed cache request counts as an own style from then on. Later calls
// return it in either mode and do not ask for the library style again, so a passing failure does
// not lead to duplicates.
TEST_F(VrnStyles, FailedCacheRequestLeavesAnOwnStyleThatIsFoundNextTime) {
  YKxStylesCollection* materials = standin::MaterialStyles(document);
  YKxMaterialStyle* library = standin::AddLibraryStyle(materials, L"Steel");
  standin::FailNext("HVxCacheStyleRequest");
  NHeRef<YKxMaterialStyle> made = QLxVrnUtils::ProcessMaterialStyleOnDoc(
      document, CString(L"Steel"), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false);
  ASSERT_TRUE(made.HasTarget());
  EXPECT_NE(made.GetTarget(), library);
  EXPECT_FALSE(library->GetCachedStyle(0).HasTarget());

  // Drops the entries of the first call, so the empty journal below speaks for the two repeated
  // calls alone.
  standin::ClearJournal();
  for (bool findOnly : {true, false}) {
    SCOPED_TRACE(findOnly ? "find only" : "find or make");
    EXPECT_EQ(QLxVrnUtils::ProcessMaterialStyleOnDoc(document, CString(L"Steel"), nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, findOnly),
              made);
  }
  EXPECT_TRUE(standin::Journal().empty()) << "no request and nothing made";
  EXPECT_EQ(names(materials), std::vector<std::wstring>{L"Steel"});
}

// A null pointer means the property is not given and keeps its value. The cases share one document
// on purpose: the first creates Steel and the later ones find it, so values written earlier can be
// checked at the end.
TEST_F(VrnStyles, MaterialPropertiesGivenAreWrittenInOrder) {
  // Called for its effect: it gives the document the material collection without which no style
  // could be made.
  standin::MaterialStyles(document);
  const double values[8] = {7.85, 210000, 0.3, 460, 1.2e-05, 50, 250, 400};
  struct Case {
    const char* name;
    unsigned given;  // bit i: property i given
    std::vector<std::string> lines;
  };
  // The mask 0x82 has bits 1 and 7 set, so only Young's modulus and ultimate tensile strength are
  // passed.
  const std::vector<Case> cases = {
      {"all eight", 0xFF,
       {"SetDensity Steel 7.85", "SetYoungsModulus Steel 210000", "SetPoissonsRatio Steel 0.3",
        "SetSpecificHeat Steel 460", "SetLinearExpansion Steel 1.2e-05", "SetThermalConductivity Steel 50",
        "SetYieldStrength Steel 250", "SetUltimateTensileStrength Steel 400"}},
      {"some", 0x82, {"SetYoungsModulus Steel 210000", "SetUltimateTensileStrength Steel 400"}},
      {"none", 0x00, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double* p[8];
    for (int i = 0; i < 8; ++i) p[i] = (c.given >> i & 1u) ? &values[i] : nullptr;
    standin::ClearJournal();
    NHeRef<YKxMaterialStyle> style = QLxVrnUtils::ProcessMaterialStyleOnDoc(document, CString(L"Steel"), p[0], p[1],
                                                                            p[2], p[3], p[4], p[5], p[6], p[7], false);
    ASSERT_TRUE(style.HasTarget());
    std::vector<std::string> expected;
    for (const std::string& line : c.lines) expected.push_back("YKxMaterialStyle::" + line);
    // The "Set" prefix leaves the creation entry of the first case out, while the order of the
    // writes is still compared.
    EXPECT_EQ(JournalLines({"YKxMaterialStyle::Set"}), expected);
  }
  // Bits 5 and 2 are clear in 0x82 and 0x00, so 50 and 0.3 must have stayed from the first case.
  NHeRef<YKxMaterialStyle> steel = standin::MaterialStyles(document)->GetStyleByName(L"Steel", 0);
  EXPECT_EQ(steel->GetThermalConductivity(), 50.0);
  EXPECT_EQ(steel->GetPoissonsRatio(), 0.3);
}

}  // namespace
