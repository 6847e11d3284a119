#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "document/VrnDocumentFixture.h"
#include "platform/kernel/HQxFFColorUtil.h"
#include "platform/kernel/PYxImportAttribute.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/kernel/QBIEntityRgb.h"
#include "platform/standin/KernelControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

using Colour = std::vector<double>;
const Colour kRed{1.0, 0.0, 0.0};
const Colour kBlue{0.0, 0.0, 1.0};
const Colour kGreen{0.0, 1.0, 0.0};

// The feature colours an entity carries, "name" for a face's attribute and
// "name/edge" for one flagged as an edge's, joined by ","; each must have the
// import's colour type and no feature id.
std::wstring ColoursOn(const ENTITY* entity) {
  std::wstring text;
  for (const HQxFFColorAttrib* a : entity->attributes_of<HQxFFColorAttrib>()) {
    EXPECT_EQ(a->data().colorType, 2);
    EXPECT_EQ(a->data().featureId, L"");
    text += (text.empty() ? L"" : L",") + a->data().styleName + (a->data().isFace ? L"" : L"/edge");
  }
  return text;
}

template <class T>
std::vector<std::wstring> ColoursOn(const std::vector<T*>& entities) {
  std::vector<std::wstring> colours;
  for (const T* entity : entities) colours.push_back(ColoursOn(entity));
  return colours;
}

// Gives each entity the import attribute with the text as its second text;
// null leaves the entity without one.
template <class T>
void SetIndices(const std::vector<T*>& entities, const std::vector<const char*>& texts) {
  ASSERT_LE(texts.size(), entities.size());
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts[i]) pyx::set_import_attribute(entities[i], "import", texts[i]);
}

bool HasRgb(const ENTITY* entity) {
  bool found = false;
  QBI_RGB colour;
  QBI_get_entity_rgb(entity, found, colour);
  return found;
}

// A part document with a rendering collection, and the translator's callbacks
// counting their calls.
class ColourImport : public VrnDocumentFixture {
 protected:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    document = standin::NewPartDoc(L"D:\\Parts\\Colours.vhp");
    looks = standin::RenderingStyles(document);
    callbacks.makeMaterial = [this](const Colour& value, WLxMaterial& material) {
      ++made;
      material = WLxMaterial(
          WLxColor(static_cast<float>(value[0]), static_cast<float>(value[1]), static_cast<float>(value[2])));
    };
    callbacks.registerMaterial = [this](CallBackFuncInfo::MaterialMap& into, const CString& name,
                                        const WLxMaterial& material) {
      registered.push_back(name.str());
      into[name] = material;
    };
  }

  // Runs the import of the body's colours with the document's styles as they are.
  bool Attach(const PYxBODY& body, BodyColorInfo& info, bool keepFaces) {
    DocDefaultStyleInfo docInfo;
    QLxVrnUtils::GetDocDefaultStyleInfo(document, docInfo, true);
    bool single = true;  // the call resets it
    QLxVrnUtils::AttachColorAttrOnBody(body.get(), info, docInfo, materials, callbacks, single, keepFaces);
    return single;
  }

  KYxPartDoc* document = nullptr;
  YKxStylesCollection* looks = nullptr;
  CallBackFuncInfo callbacks;
  CallBackFuncInfo::MaterialMap materials;
  int made = 0;
  std::vector<std::wstring> registered;
};

BodyColorInfo::ColorMap Colours(std::initializer_list<std::pair<const int, BodyColorInfo::ColorEntry>> entries) {
  return BodyColorInfo::ColorMap(entries);
}

// Face colours on a block (6 faces, 12 edges, every edge index 7 so an edge
// colour would show): which faces get which style, whether the body counts as
// one colour, and how often the material callbacks ran.
TEST_F(ColourImport, FaceColoursFollowTheIndicesAndTheWholeBodyRule) {
  struct Case {
    const char* title;
    std::vector<const char*> faceIndices;  // null: no import attribute
    BodyColorInfo::ColorMap faceColours;
    bool wholeBodyAllowed;
    bool keepFaces;
    bool single;
    std::vector<std::wstring> faceStyles;
    std::vector<std::wstring> registered;
  };
  const std::vector<std::wstring> allRed(6, L"Red");
  const std::vector<std::wstring> none(6, L"");
  const auto red3 = Colours({{3, {L"Red", kRed}}});
  const Case cases[] = {
      {"one colour, whole body allowed", {"3", "3", "3", "3", "3", "3"}, red3, true, false, true, none, {L"Red"}},
      {"one colour, faces kept", {"3", "3", "3", "3", "3", "3"}, red3, true, true, true, allRed, {L"Red"}},
      {"one colour, whole body not allowed",
       {"3", "3", "3", "3", "3", "3"},
       red3,
       false,
       false,
       true,
       allRed,
       {L"Red"}},
      {"two faces coloured, one without attribute",
       {"3", "3"},
       red3,
       true,
       false,
       false,
       {L"Red", L"Red", L"", L"", L"", L""},
       {L"Red"}},
      {"an index the map lacks",
       {"3", "3", "3", "3", "3", "9"},
       red3,
       true,
       false,
       false,
       {L"Red", L"Red", L"Red", L"Red", L"Red", L""},
       {L"Red"}},
      {"two indices of one colour value share its first name",
       {"3", "4", "3", "4", "3", "4"},
       Colours({{3, {L"Red", kRed}}, {4, {L"Crimson", kRed}}}),
       false,
       false,
       true,
       allRed,
       {L"Red"}},
      {"two colours",
       {"5", "3", "5", "3", "3", "3"},
       Colours({{3, {L"Red", kRed}}, {5, {L"Blue", kBlue}}}),
       true,
       false,
       false,
       {L"Blue", L"Red", L"Blue", L"Red", L"Red", L"Red"},
       {L"Blue", L"Red"}},
      {"no face has an attribute", {}, red3, true, false, false, none, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    made = 0;
    registered.clear();
    PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
    SetIndices(pyx::get_all_faces(body), c.faceIndices);
    SetIndices(pyx::get_all_edges(body), std::vector<const char*>(12, "7"));
    BodyColorInfo info;
    info.wholeBodyAllowed = c.wholeBodyAllowed;
    info.colorEdges = true;
    info.faceColors = c.faceColours;
    info.edgeColors = Colours({{7, {L"Green", kGreen}}});

    EXPECT_EQ(Attach(body, info, c.keepFaces), c.single);
    EXPECT_EQ(ColoursOn(pyx::get_all_faces(body)), c.faceStyles);
    EXPECT_EQ(ColoursOn(pyx::get_all_edges(body)), std::vector<std::wstring>(12, L""));  // faces win
    EXPECT_EQ(registered, c.registered);
    EXPECT_EQ(made, static_cast<int>(c.registered.size()));
  }
}

// A one-face body whose import attribute's second text is the case's; the
// colour map has an entry for each index the texts might give.
TEST_F(ColourImport, AColourIndexIsTheWholeTextAsA32BitDecimalInteger) {
  struct Case {
    std::string text;
    const wchar_t* style;  // "" : no colour
  };
  const Case cases[] = {
      {"3", L"Three"},
      {"+3", L"Three"},
      {"-7", L"MinusSeven"},
      {"0003", L"Three"},
      {"2147483647", L"Max"},
      {"-2147483648", L"Min"},
      {"2147483648", L""},
      {"-2147483649", L""},
      {"99999999999999999999", L""},
      {" 3", L""},
      {"3 ", L""},
      {"3x", L""},
      {"0x3", L""},
      {"", L""},
      {"+", L""},
      {"-", L""},
      {"+-3", L""},
      {"-1", L""},  // -1 is no colour, whatever the map holds
      // Cut to 511 characters, the text is 511 zeros.
      {std::string(600, '0') + "3", L"Zero"},
      {std::string(510, '0') + "3", L"Three"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size() > 40 ? std::to_string(c.text.size()) + " characters" : "\"" + c.text + "\"");
    PYxBODY body = standin::NewStrip(1);
    FACE* face = pyx::get_all_faces(body).front();
    pyx::set_import_attribute(face, std::string(700, 'n'), c.text);
    BodyColorInfo info;
    info.faceColors = Colours({{3, {L"Three", kRed}},
                               {-7, {L"MinusSeven", kBlue}},
                               {INT_MAX, {L"Max", kGreen}},
                               {INT_MIN, {L"Min", {0.5, 0.5, 0.5}}},
                               {-1, {L"MinusOne", {0.1, 0.1, 0.1}}},
                               {0, {L"Zero", {0.2, 0.2, 0.2}}}});
    Attach(body, info, true);
    EXPECT_EQ(ColoursOn(face), c.style);
  }
}

// Edges take colours only when the body has no face colours and the info asks
// for edge colours; with one edge colour every edge takes the lowest index's.
TEST_F(ColourImport, EdgeColoursOnlyWithoutFaceColoursAndWhenAsked) {
  struct Case {
    const char* title;
    bool colorEdges;
    bool oneEdgeColor;
    BodyColorInfo::ColorMap edgeColours;
    std::vector<std::wstring> edgeStyles;
    std::vector<std::wstring> registered;
  };
  const auto twoColours = Colours({{5, {L"Green", kGreen}}, {2, {L"Blue", kBlue}}});
  std::vector<std::wstring> allBlue(12, L"Blue/edge");
  std::vector<std::wstring> byIndex(12, L"");
  byIndex[0] = byIndex[2] = L"Green/edge";
  byIndex[1] = L"Blue/edge";
  const Case cases[] = {
      {"edges not asked for", false, false, twoColours, std::vector<std::wstring>(12, L""), {}},
      {"no edge colours", true, false, {}, std::vector<std::wstring>(12, L""), {}},
      {"one edge colour: the lowest index, on every edge", true, true, twoColours, allBlue, {L"Blue"}},
      {"by index", true, false, twoColours, byIndex, {L"Green", L"Blue"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    registered.clear();
    PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
    SetIndices(pyx::get_all_edges(body), {"5", "2", "5", "8"});
    BodyColorInfo info;
    info.wholeBodyAllowed = true;
    info.colorEdges = c.colorEdges;
    info.oneEdgeColor = c.oneEdgeColor;
    info.edgeColors = c.edgeColours;

    EXPECT_FALSE(Attach(body, info, false));
    EXPECT_EQ(ColoursOn(pyx::get_all_edges(body)), c.edgeStyles);
    EXPECT_EQ(ColoursOn(pyx::get_all_faces(body)), std::vector<std::wstring>(6, L""));
    EXPECT_EQ(registered, c.registered);
  }
}

// The kernel's RGB colour goes from every face visited, coloured or not; with
// nothing to colour, nothing is touched.
TEST_F(ColourImport, KernelColoursLeaveTheVisitedEntities) {
  struct Case {
    const char* title;
    bool faceColours;
    bool faceRgbLeft;
    bool edgeRgbLeft;
  };
  const Case cases[] = {
      {"face colours: faces visited, edges not", true, false, true},
      {"no colours at all: nothing visited", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
    {
      PYxPartitionScope scope(body->partition());
      for (FACE* face : pyx::get_all_faces(body)) ASSERT_TRUE(QBI_set_entity_rgb(face, {0.2, 0.3, 0.4}));
      for (EDGE* edge : pyx::get_all_edges(body)) ASSERT_TRUE(QBI_set_entity_rgb(edge, {0.2, 0.3, 0.4}));
    }
    SetIndices(pyx::get_all_faces(body), {"3"});
    BodyColorInfo info;
    if (c.faceColours) info.faceColors = Colours({{3, {L"Red", kRed}}});
    Attach(body, info, true);
    for (FACE* face : pyx::get_all_faces(body)) EXPECT_EQ(HasRgb(face), c.faceRgbLeft);
    for (EDGE* edge : pyx::get_all_edges(body)) EXPECT_EQ(HasRgb(edge), c.edgeRgbLeft);
  }
}

// A document style of the same colour, untextured, lends its name (own styles
// and library styles alike); the document's styles are looked up once per
// colour value, never per face.
TEST_F(ColourImport, DocumentStylesOfTheSameColourNameTheColourOncePerValue) {
  standin::AddRenderingStyle(looks, L"Lime", WLxMaterial(WLxColor(0.0f, 1.0f, 0.0f)));
  YKxRenderingStyle* textured = standin::AddRenderingStyle(looks, L"Brick", WLxMaterial(WLxColor(1.0f, 0.0f, 0.0f)));
  standin::SetTexture(textured, L"brick.png", WLxImage(2, 2));
  standin::AddRenderingStyle(looks, L"Scarlet", WLxMaterial(WLxColor(1.0f, 0.0f, 0.0f)));
  standin::AddRenderingStyle(looks, L"Navy", WLxMaterial(WLxColor(0.0f, 0.0f, 0.5f)));

  PYxBODY body = standin::NewStrip(50);
  std::vector<const char*> indices;
  for (int i = 0; i < 50; ++i) indices.push_back(i % 3 == 0 ? "1" : i % 3 == 1 ? "2" : "3");
  SetIndices(pyx::get_all_faces(body), indices);
  BodyColorInfo info;
  info.faceColors = Colours({{1, {L"Red", kRed}}, {2, {L"Blue", kBlue}}, {3, {L"Leaf", kGreen}}});
  const std::size_t lookupsBefore = standin::StyleLookupCount(looks);

  EXPECT_FALSE(Attach(body, info, false));
  const std::vector<std::wstring> styles = ColoursOn(pyx::get_all_faces(body));
  EXPECT_EQ(styles[0], L"Scarlet");
  EXPECT_EQ(styles[1], L"Blue");  // no document style has its colour
  EXPECT_EQ(styles[2], L"Lime");
  EXPECT_EQ(styles[48], L"Scarlet");
  EXPECT_EQ(registered, (std::vector<std::wstring>{L"Scarlet", L"Blue", L"Lime"}));
  EXPECT_EQ(materials.size(), 3u);
  EXPECT_EQ(made, 3);
  // At most every document style for each of the three values.
  EXPECT_LE(standin::StyleLookupCount(looks) - lookupsBefore, 3u * 4u);
}

TEST_F(ColourImport, NothingHappensWithoutColoursBodiesOrCallbacks) {
  PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  SetIndices(pyx::get_all_faces(body), {"3", "3", "3", "3", "3", "3"});
  BodyColorInfo empty;
  EXPECT_FALSE(Attach(body, empty, false));
  EXPECT_TRUE(registered.empty());

  BodyColorInfo info;
  info.faceColors = Colours({{3, {L"Red", kRed}}});
  EXPECT_FALSE(Attach(PYxBODY(), info, true));
  EXPECT_TRUE(registered.empty());

  // Without callbacks the entries' own names are used and nothing is recorded.
  callbacks = CallBackFuncInfo();
  EXPECT_TRUE(Attach(body, info, true));
  EXPECT_EQ(ColoursOn(pyx::get_all_faces(body)), std::vector<std::wstring>(6, L"Red"));
  EXPECT_TRUE(materials.empty());
}

TEST_F(ColourImport, AttachColorAttrColoursFacesAndEdgesOnly) {
  PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  FACE* face = pyx::get_all_faces(body).front();
  EDGE* edge = pyx::get_all_edges(body).front();
  VERTEX* vertex = pyx::get_all_vertices(body).front();
  QLxVrnUtils::AttachColorAttr(PYxENTITY(face), L"Red");
  QLxVrnUtils::AttachColorAttr(PYxENTITY(edge), L"Blue");
  QLxVrnUtils::AttachColorAttr(PYxENTITY(vertex), L"Green");
  QLxVrnUtils::AttachColorAttr(PYxENTITY(body), L"Green");
  QLxVrnUtils::AttachColorAttr(PYxENTITY(), L"Green");
  EXPECT_EQ(ColoursOn(face), L"Red");
  EXPECT_EQ(ColoursOn(edge), L"Blue/edge");
  EXPECT_EQ(ColoursOn(vertex), L"");
  EXPECT_EQ(ColoursOn(body.get()), L"");
}

// The override colour is the document's style of the material, found or made.
TEST_F(ColourImport, OverrideColourGoesOnEveryFace) {
  standin::AddRenderingStyle(looks, L"Scarlet", WLxMaterial(WLxColor(1.0f, 0.0f, 0.0f)));
  struct Case {
    const char* title;
    bool withDocument;
    WLxMaterial material;
    const wchar_t* faceStyle;
  };
  const Case cases[] = {
      {"same colour as a document style", true, WLxMaterial(WLxColor(1.0f, 0.0f, 0.0f)), L"Scarlet"},
      {"a new colour makes a style of the name", true, WLxMaterial(WLxColor(0.0f, 0.0f, 1.0f)), L"Sky"},
      {"not a material", true, WLxMaterial::NotAMaterial(), L""},
      {"no document", false, WLxMaterial(WLxColor(1.0f, 0.0f, 0.0f)), L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
    QLxVrnUtils::SetOverrideColorAsFaceColor(c.withDocument ? document : nullptr, body, L"Sky", c.material);
    EXPECT_EQ(ColoursOn(pyx::get_all_faces(body)), std::vector<std::wstring>(6, c.faceStyle));
    EXPECT_EQ(ColoursOn(pyx::get_all_edges(body)), std::vector<std::wstring>(12, L""));
  }
}

}  // namespace
