/*
 * Checks how a client feature is created in a document and how curves and meshes added to it end
 * up as items in display lists. A test makes a document with a component and constructs the
 * feature, which enters it in the browser and builds a scene node; AddNode then appends a group
 * and answers its index, and AddCurves and AddMesh draw into the group of that index. Results are
 * read back from the scene graph of the most recently made feature and from the journal of host
 * calls. Styles and property lists are tested on their own as well, since they decide the colours
 * and line styles put on the items.
 */
#include "document/QLxClientFeature.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "document/VrnDocumentFixture.h"
#include "platform/hyge/HyGeCircArc3d.h"
#include "platform/hyge/HyGeEllipArc3d.h"
#include "platform/hyge/HyGeLineSeg3d.h"
#include "platform/hyge/HyGeNurbCurve3d.h"
#include "platform/jp/HVxClientFeatureNode.h"
#include "platform/jp/JPxCustomGraphicsGroupDLNode.h"
#include "platform/jp/JPxDisplayListArc.h"
#include "platform/jp/JPxDisplayListEllipArc.h"
#include "platform/jp/JPxDisplayListIndexedMesh.h"
#include "platform/jp/JPxDisplayListLine.h"
#include "platform/jp/JPxDisplayListSpline3d.h"
#include "platform/jp/JPxLineStylePrimAttr.h"
#include "platform/jp/JPxColorMaterialPrimAttr.h"
#include "platform/kn/KNxComponent.h"
#include "platform/standin/JpControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"

namespace {

using ClientFeatures = VrnDocumentFixture;

const WLxColor kRed(1.0f, 0.0f, 0.0f, 1.0f);
const WLxColor kGreen(0.0f, 1.0f, 0.0f, 0.5f);

// The width is set just for curve styles, because having a width is enough to make a style count
// as one; setting it for the others would change which colour the curve lookup finds.
QLxClientGraphicStyle colourStyle(const WLxColor& colour, bool fill = false, bool curve = false) {
  QLxClientGraphicStyle style;
  style.SetDiffuseColor(colour);
  style.SetFillArea(fill);
  if (curve) style.SetCurveWidth(2.0f);
  return style;
}

// Keeps the given order, which matters because the lookups prefer the first style that fits.
QLxClientGraphicProperties props(std::initializer_list<QLxClientGraphicStyle> styles) {
  QLxClientGraphicProperties properties;
  for (const QLxClientGraphicStyle& style : styles) properties.Add(style);
  return properties;
}

// The display lists of the feature's groups, in the order they were attached.
struct Scene {
  // Null when no feature node was made or it has no children, so tests assert on it before use.
  JPxCustomGraphicsNode* graphics = nullptr;
  std::vector<JPxCustomGraphicsGroupDLNode*> groups;
};

// Walks from the feature node to its first child, the graphics node, and collects that node's
// children as groups. When a step is missing, the Scene built so far is returned with a null
// graphics pointer and no groups.
Scene sceneOf() {
  Scene scene;
  // This is the latest node made anywhere, so call sceneOf before another feature is constructed.
  HVxClientFeatureNode* node = standin::LastClientFeatureNode();
  if (!node || node->GetChildren().empty()) return scene;
  scene.graphics = NHeRef<JPxCustomGraphicsNode>(node->GetChildren().front()).GetTarget();
  if (!scene.graphics) return scene;
  for (const NHeRef<JPxSceneNode>& child : scene.graphics->GetChildren())
    scene.groups.push_back(NHeRef<JPxCustomGraphicsGroupDLNode>(child).GetTarget());
  return scene;
}

TEST_F(ClientFeatures, FeatureOrObjectWithNumberedSelectableGroups) {
  struct Case {
    const char* name;
    std::function<HVxSceneDoc*()> makeDocument;
    bool entries;
    bool expectObject;
    bool expectRenamed;
  };
  const Case cases[] = {
      {"part document: a client feature", [] { return standin::NewPartDoc(); }, true, false, false},
      {"assembly document: a client object, entry renamed", [] { return standin::NewAssemblyDoc(); }, true, true,
       true},
      {"assembly document without an entry", [] { return standin::NewAssemblyDoc(); }, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The journal would otherwise still hold the calls of the previous case, and the comparison
    // below expects an exact list.
    standin::ClearJournal();
    HVxSceneDoc* document = c.makeDocument();
    // Has to be set before the feature is constructed, because the constructor looks for the entry
    // and renames it.
    standin::SetClientFeatureEntriesAvailable(document, c.entries);
    KNxComponent* component = standin::NewDocComponent(document);

    QLxClientFeature feature(document, L"Imported curves");
    KNxClientFeature* made = feature.GetNode().GetTarget();
    ASSERT_NE(made, nullptr);
    // The static type is KNxClientFeature for both kinds of document; the cast tells whether the
    // assembly variant was made.
    EXPECT_EQ(dynamic_cast<KNxClientObject*>(made) != nullptr, c.expectObject);
    EXPECT_EQ(made->GetSegment(), component->GetSegment());
    EXPECT_EQ(made->GetFragment().GetTarget(), component->GetFragment());
    EXPECT_EQ(made->GetClientAnnotationID(), QLxClientFeature::GetAnnotationID());
    EXPECT_EQ(made->GetTypeText(), L"clFeat");
    EXPECT_FALSE(made->GetFlag());
    EXPECT_TRUE(made->GetHighlightClientGraphicsWithFeature());

    // May be null when entries are unavailable, as in the third case, so the name is checked under
    // a condition.
    HJxClientFeatureEntry* entry = document->GetClientFeatureEntry(made);
    if (entry) {
      // A part's entry keeps the type text clFeat; an assembly's entry takes the name given to the
      // constructor.
      EXPECT_EQ(entry->GetName(), c.expectRenamed ? L"Imported curves" : L"clFeat");
    }
    // The order counts: the feature is made visible, then renamed where that applies, and its
    // scene node is built last. All of this has happened before the first AddNode.
    std::vector<std::string> expected = {"MakeBrowserVisible Imported curves none 2 0"};
    if (c.expectRenamed) expected.push_back("ResetName Imported curves");
    expected.push_back("BuildSceneNode 0");
    EXPECT_EQ(JournalLines({"MakeBrowserVisible", "ResetName", "BuildSceneNode"}), expected);

    EXPECT_EQ(feature.AddNode({}), 0);
    EXPECT_EQ(feature.AddNode({}), 1);
    Scene scene = sceneOf();
    ASSERT_NE(scene.graphics, nullptr);
    EXPECT_EQ(scene.graphics->GetClientID(), QLxClientFeature::GetAnnotationID());
    ASSERT_EQ(scene.groups.size(), 2u);
    for (std::size_t i = 0; i < scene.groups.size(); ++i) {
      ASSERT_NE(scene.groups[i], nullptr);
      // AddNode answers indices from 0 while group ids start at 1, so index 0 belongs to id 1 and
      // index 1 to id 2.
      EXPECT_EQ(scene.groups[i]->GetID(), static_cast<int>(i) + 1);
      EXPECT_EQ(scene.groups[i]->GetClientID(), QLxClientFeature::GetAnnotationID());
      EXPECT_TRUE(scene.groups[i]->IsSelectable());
    }
    const std::vector<std::pair<bool, int>> flags = {{true, 2}, {true, 2}};
    EXPECT_EQ(scene.graphics->GetNodeFlagCalls(), flags);
  }
}

// Separates failures that leave the feature unusable from those that cost a single node or
// nothing. Without a document, component or scene node both AddNode calls answer -1. A refused
// browser entry does no harm, and a failed group affects just the call it happens in.
TEST_F(ClientFeatures, WhatCannotBeMadeAnswersMinusOne) {
  struct Case {
    const char* name;
    bool document;
    bool component;
    const char* failsWhileMade;   // a host call failing in the constructor
    const char* failsInAddNode;   // a host call failing in the first AddNode
    // The pair -1, 0 means that a failed call uses up no index: the second call gets the index the
    // first would have had.
    int first, second;            // the answers of two AddNode calls
  };
  const Case cases[] = {
      {"no document", false, false, nullptr, nullptr, -1, -1},
      {"no active component", true, false, nullptr, nullptr, -1, -1},
      {"no scene node", true, true, "HVxClientFeatureNode::BuildSceneNode", nullptr, -1, -1},
      {"browser refused: still drawn", true, true, "KNxBrowserUtil::MakeBrowserVisible", nullptr, 0, 1},
      {"group not created: nothing appended", true, true, nullptr, "JPxCustomGraphicsGroupDLNode::Create", -1, 0},
      {"group without a display list: nothing appended", true, true, nullptr,
       "JPxCustomGraphicsGroupDLNode::GetDisplayList", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KYxPartDoc* document = c.document ? standin::NewPartDoc() : nullptr;
    if (c.component) standin::NewDocComponent(document);
    // Set up before the constructor so that it hits a host call made there; the other failure is
    // set up after construction so that it hits the first AddNode instead.
    if (c.failsWhileMade) standin::FailNext(c.failsWhileMade);
    QLxClientFeature feature(document, L"F");
    if (c.failsInAddNode) standin::FailNext(c.failsInAddNode);
    EXPECT_EQ(feature.AddNode({}), c.first);
    EXPECT_EQ(feature.AddNode({}), c.second);
  }
}

TEST_F(ClientFeatures, StyleAccessors) {
  QLxClientGraphicStyle style;
  // The output variables start with values of their own, so a getter that answers false but still
  // writes is noticed.
  WLxColor colour(0.3f, 0.3f, 0.3f, 0.3f);
  float width = 7.0f;
  std::uint32_t code = 1;
  EXPECT_FALSE(style.GetDiffuseColor(colour));
  EXPECT_FALSE(style.GetCurveWidth(width));
  EXPECT_FALSE(style.GetLineStyle(code));
  EXPECT_EQ(colour, WLxColor(0.3f, 0.3f, 0.3f, 0.3f)) << "an unset value is not copied out";
  EXPECT_FALSE(style.IsCurveStyle());

  style.SetDiffuseColor(kRed);
  style.SetCurveWidth(1.5f);
  style.SetLineStyle(28105);
  style.SetFillArea(true);
  EXPECT_TRUE(style.GetDiffuseColor(colour));
  EXPECT_EQ(colour, kRed);
  EXPECT_TRUE(style.GetCurveWidth(width));
  EXPECT_EQ(width, 1.5f);
  EXPECT_TRUE(style.GetLineStyle(code));
  EXPECT_EQ(code, 28105u);
  EXPECT_TRUE(style.IsFillArea());
  EXPECT_TRUE(style.IsSurfaceStyle());
  EXPECT_TRUE(style.IsCurveStyle());

  style.ClearDiffuseColor();
  style.ClearLineStyle();
  EXPECT_FALSE(style.GetDiffuseColor(colour));
  EXPECT_FALSE(style.GetLineStyle(code));
  EXPECT_TRUE(style.IsCurveStyle()) << "the curve width alone still makes a curve style";
  style.ClearCurveWidth();
  EXPECT_FALSE(style.IsCurveStyle());
  // Setting again after a clear must work like setting for the first time.
  style.SetDiffuseColor(kGreen);
  style.SetCurveWidth(0.0f);
  EXPECT_TRUE(style.GetDiffuseColor(colour));
  EXPECT_EQ(colour, kGreen);

  // A line style that was set and then cleared must not be found through the property list either,
  // even though the width still makes this a curve style.
  QLxClientGraphicStyle cleared;
  cleared.SetLineStyle(28110);
  cleared.ClearLineStyle();
  cleared.SetCurveWidth(1.0f);
  QLxClientGraphicProperties properties = props({cleared});
  EXPECT_FALSE(properties.GetLineStyle(code));
}

// Four lookups run over one list of styles. The curve and surface lookups look for a coloured
// style of their own kind first and otherwise take the first colour in the list; the line style is
// looked up without regard to colour.
TEST_F(ClientFeatures, PropertyLookupsAndFallbacks) {
  // Has a width but no colour, so the curve lookup has to pass over it.
  QLxClientGraphicStyle curveNoColour;
  curveNoColour.SetCurveWidth(1.0f);
  QLxClientGraphicStyle lineOnly;
  lineOnly.SetLineStyle(28102);
  QLxClientGraphicStyle fillNoColour;
  fillNoColour.SetFillArea(true);
  QLxClientGraphicStyle redLine = colourStyle(kRed);
  redLine.SetLineStyle(28100);

  struct Case {
    const char* name;
    QLxClientGraphicProperties properties;
    bool first, curve, surface, line;
    WLxColor firstColour, curveColour, surfaceColour;
    std::uint32_t code;
  };
  // Equal to neither test colour, so an output that still holds it was not written.
  const WLxColor none(9, 9, 9, 9);
  // In the third row, red is plain and green has a width: the first colour is red, the curve
  // colour is green, and the surface colour falls back to red because no style fills. In the last
  // row the code 28102 comes from the style without colour, while all three colours come from the
  // second style.
  const Case cases[] = {
      {"empty", {}, false, false, false, false, none, none, none, 0},
      {"curve style without colour, then a colour: first-colour fallback",
       props({curveNoColour, colourStyle(kGreen)}), true, true, true, false, kGreen, kGreen, kGreen, 0},
      {"plain colour, then a curve colour", props({colourStyle(kRed), colourStyle(kGreen, false, true)}), true, true,
       true, false, kRed, kGreen, kRed, 0},
      {"plain colour, then a fill colour", props({colourStyle(kRed), colourStyle(kGreen, true)}), true, true, true,
       false, kRed, kRed, kGreen, 0},
      {"fill without colour only", props({fillNoColour}), false, false, false, false, none, none, none, 0},
      {"first line style wins", props({lineOnly, redLine}), true, true, true, true, kRed, kRed, kRed, 28102},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for every case, so a colour left over from the row before cannot pass for an answer.
    WLxColor first = none, curve = none, surface = none;
    std::uint32_t code = 0;
    EXPECT_EQ(c.properties.GetFirstColor(first), c.first);
    EXPECT_EQ(c.properties.GetCurveDiffuseColor(curve), c.curve);
    EXPECT_EQ(c.properties.GetSurfaceDiffuseColor(surface), c.surface);
    EXPECT_EQ(c.properties.GetLineStyle(code), c.line);
    EXPECT_EQ(first, c.firstColour);
    EXPECT_EQ(curve, c.curveColour);
    EXPECT_EQ(surface, c.surfaceColour);
    EXPECT_EQ(code, c.code);
  }
}

// A feature with one node in a fresh part document.
struct Drawn {
  QLxClientFeature feature;
  // A plain pointer to the first group's list, null when no group was made; tests assert on it
  // before use.
  JPxDisplayList* list;
};

// Makes the document, component, feature and node 0 in one go. The properties given here go on the
// node and are separate from those later passed to AddCurves or AddMesh.
Drawn drawnFeature(const QLxClientGraphicProperties& nodeProperties = {}) {
  KYxPartDoc* document = standin::NewPartDoc();
  standin::NewDocComponent(document);
  QLxClientFeature feature(document, L"F");
  const int index = feature.AddNode(nodeProperties);
  // An EXPECT, because GoogleTest's ASSERT macros return without a value and cannot be used in a
  // function that returns one.
  EXPECT_EQ(index, 0);
  Scene scene = sceneOf();
  // The returned feature is a copy and the local one ends here; drawing through the copy still
  // reaches this list because copies share their nodes.
  return {feature, scene.groups.empty() ? nullptr : scene.groups.front()->GetDisplayList()};
}

// Null either when the item has no attribute stack or when the stack holds no line style, so a
// test cannot tell the two apart through this helper.
const JPxLineStylePrimAttr* lineStyleOn(JPxDisplayListItem* item) {
  JPxPrimAttrStack* stack = item->GetAttributes(false);
  if (!stack) return nullptr;
  return NHeRef<JPxLineStylePrimAttr>(stack->Find(JPxPrimAttr::kLineStyleKind)).GetTarget();
}

const JPxColorMaterialPrimAttr* colourOn(JPxDisplayListItem* item) {
  JPxPrimAttrStack* stack = item->GetAttributes(false);
  if (!stack) return nullptr;
  return NHeRef<JPxColorMaterialPrimAttr>(stack->Find(JPxPrimAttr::kColorMaterialKind)).GetTarget();
}

TEST_F(ClientFeatures, LineStyleOfTheCode) {
  struct Case {
    const char* name;
    std::uint32_t code;
    float offset;
    std::vector<float> pattern;
    int standard;
  };
  // Code 28100 is expressed as standard pattern 1 with no dashes. The others use standard pattern
  // 0 and offset -10000, and the two native codes add dash lengths, for example 6, 2, 1, 2 for
  // 28103. Code 30000 gets the offset but an empty pattern.
  const Case cases[] = {
      {"standard line", 28100, 0.0f, {}, 1},
      {"native dash dot", 28103, -10000.0f, {6, 2, 1, 2}, 0},
      {"native phantom", 28114, -10000.0f, {18, 2, 3, 2, 3, 2}, 0},
      {"other code: offset, no pattern", 30000, -10000.0f, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLxClientGraphicStyle style = colourStyle(kRed);
    style.SetLineStyle(c.code);
    QLxClientGraphicProperties properties = props({style});
    Drawn drawn = drawnFeature(properties);
    ASSERT_NE(drawn.list, nullptr);
    HyGeLineSeg3d line({0, 0, 0}, {1, 0, 0});
    // The same properties went to the node in drawnFeature, so both the list and the new item
    // should carry the style.
    drawn.feature.AddCurves(0, {&line}, properties);
    ASSERT_EQ(drawn.list->GetItemList().size(), 1u);
    // The display list is itself a display list item, which lets one loop check the node's
    // attributes and the curve's.
    for (JPxDisplayListItem* item : {static_cast<JPxDisplayListItem*>(drawn.list), drawn.list->GetItemList()[0]}) {
      const JPxLineStylePrimAttr* attr = lineStyleOn(item);
      ASSERT_NE(attr, nullptr);
      EXPECT_EQ(attr->GetLineStyle().GetDashOffset(), c.offset);
      EXPECT_EQ(attr->GetLineStyle().GetDashPattern(), c.pattern);
      EXPECT_EQ(attr->GetLineStyle().GetStdPattern(), c.standard);
      ASSERT_NE(colourOn(item), nullptr);
      EXPECT_EQ(colourOn(item)->GetColor(), kRed);
    }
  }
  Drawn plain = drawnFeature();
  ASSERT_NE(plain.list, nullptr);
  EXPECT_EQ(plain.list->GetAttributes(false), nullptr) << "no style: nothing set";
}

// A curve class the display lists cannot draw.
class OtherCurve : public HyGeCurve3d {
 public:
  // Denies every class it is asked about, so no branch that selects by class can take this curve.
  bool isKindOf(int) const override { return false; }
  HyGePoint3d startPoint() const override { return {}; }
  HyGePoint3d endPoint() const override { return {}; }
};

TEST_F(ClientFeatures, CurvesBecomeItemsByClassInOrder) {
  Drawn drawn = drawnFeature();
  ASSERT_NE(drawn.list, nullptr);
  HyGeCircArc3d arc({1, 2, 3}, {0, 0, 1}, {1, 0, 0}, 2.0, 0.0, 1.5);
  HyGeLineSeg3d line({0, 0, 0}, {4, 5, 6});
  OtherCurve other;
  // Degree 1 with two control points needs 2 + 1 + 1 = 4 knots, which is what the list holds.
  HyGeNurbCurve3d spline(1, {0, 0, 1, 1}, {{0, 0, 0}, {1, 1, 0}});
  HyGeEllipArc3d ellipse({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 3.0, 1.0, 0.0, 3.0);
  // The curve that cannot be drawn sits in the middle, to show that it is skipped without stopping
  // the ones after it: five curves go in, four items come out.
  drawn.feature.AddCurves(0, {&arc, &line, &other, &spline, &ellipse}, props({colourStyle(kGreen, false, true)}));

  const auto& items = drawn.list->GetItemList();
  // Must stop the test on a mismatch, because the loop below indexes the four-element expected
  // array by item number.
  ASSERT_EQ(items.size(), 4u);
  struct Expected {
    // A type_info cannot be copied and arrays of references do not exist, so the reference is
    // wrapped in a struct.
    const std::type_info& type;
  };
  const Expected expected[] = {{typeid(JPxDisplayListArc)},
                               {typeid(JPxDisplayListLine)},
                               {typeid(JPxDisplayListSpline3d)},
                               {typeid(JPxDisplayListEllipArc)}};
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    // Dereferencing gives the dynamic type, so this demands the exact item class and would not
    // accept a derived one.
    EXPECT_EQ(typeid(*items[i]), expected[i].type);
    EXPECT_EQ(items[i]->GetParent(), drawn.list);
    EXPECT_EQ(drawn.list->GetAddFlags()[i], 0);
    ASSERT_NE(colourOn(items[i]), nullptr);
    EXPECT_EQ(colourOn(items[i])->GetColor(), kGreen);
  }
  auto* arcItem = dynamic_cast<JPxDisplayListArc*>(items[0]);
  EXPECT_EQ(arcItem->GetArc().center(), HyGePoint3d(1, 2, 3));
  EXPECT_EQ(arcItem->GetArc().endAng(), 1.5);
  EXPECT_FALSE(arcItem->GetFlag());
  auto* lineItem = dynamic_cast<JPxDisplayListLine*>(items[1]);
  EXPECT_EQ(lineItem->GetStartPt(), HyGePoint3d(0, 0, 0));
  EXPECT_EQ(lineItem->GetEndPt(), HyGePoint3d(4, 5, 6));
  EXPECT_EQ(dynamic_cast<JPxDisplayListSpline3d*>(items[2])->GetSpline().controlPoints().size(), 2u);
  EXPECT_EQ(dynamic_cast<JPxDisplayListEllipArc*>(items[3])->GetArc().majorRadius(), 3.0);
  EXPECT_FALSE(dynamic_cast<JPxDisplayListEllipArc*>(items[3])->GetFlag());
}

TEST_F(ClientFeatures, MeshCarriesStyleBindingSetsAndSurfaceColour) {
  struct Case {
    const char* name;
    QLxClientGraphicProperties properties;
    bool coloured;
    WLxColor colour;
  };
  // Carries a line style on purpose, so that the check for none on the mesh below means something.
  QLxClientGraphicStyle dashedRed = colourStyle(kRed, false, true);
  dashedRed.SetLineStyle(28101);
  // A fill colour wins even when it comes second: red is a curve colour and green fills, so the
  // mesh is green. With the red style alone the surface lookup falls back to red.
  const Case cases[] = {
      {"fill colour over a curve colour", props({dashedRed, colourStyle(kGreen, true)}), true, kGreen},
      {"first colour fallback", props({dashedRed}), true, kRed},
      {"no colour", {}, false, {}},
  };
  const QLxClientFeature::List<WLxPoint3f> vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const QLxClientFeature::List<std::uint32_t> vertexIndices = {0, 1, 2};
  // One normal serves all three corners, which is why the normal indices are 0, 0, 0 while the
  // vertex indices are 0, 1, 2.
  const QLxClientFeature::List<WLxVector3f> normals = {{0, 0, 1}};
  const QLxClientFeature::List<std::uint32_t> normalIndices = {0, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drawn drawn = drawnFeature();
    ASSERT_NE(drawn.list, nullptr);
    drawn.feature.AddMesh(0, vertices, vertexIndices, normals, normalIndices, c.properties);
    ASSERT_EQ(drawn.list->GetItemList().size(), 1u);
    auto* mesh = dynamic_cast<JPxDisplayListIndexedMesh*>(drawn.list->GetItemList()[0]);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetStyle(), 259);
    EXPECT_EQ(mesh->GetNormalBinding(), 1);
    ASSERT_TRUE(mesh->GetCoordinateSet().HasTarget());
    EXPECT_EQ(mesh->GetCoordinateSet()->GetPoints(), std::vector<WLxPoint3f>(vertices.begin(), vertices.end()));
    EXPECT_EQ(mesh->GetCoordinateIndexSet()->GetIndices(), std::vector<std::uint32_t>({0, 1, 2}));
    EXPECT_EQ(mesh->GetNormalSet()->GetNormals(), std::vector<WLxVector3f>(normals.begin(), normals.end()));
    EXPECT_EQ(mesh->GetNormalIndexSet()->GetIndices(), std::vector<std::uint32_t>({0, 0, 0}));
    // Points and normals are indexed separately, so the two index sets must not be one shared
    // object.
    EXPECT_NE(mesh->GetCoordinateIndexSet(), mesh->GetNormalIndexSet());
    EXPECT_EQ(lineStyleOn(mesh), nullptr) << "meshes take no line style";
    if (c.coloured) {
      ASSERT_NE(colourOn(mesh), nullptr);
      EXPECT_EQ(colourOn(mesh)->GetColor(), c.colour);
    } else {
      EXPECT_EQ(colourOn(mesh), nullptr);
    }
  }
}

TEST_F(ClientFeatures, IndexNotAnsweredByAddNodeDrawsNothing) {
  // The feature has one node, at index 0: 1 is the first index past the end, and -1 is what a
  // failed AddNode answers.
  const std::int32_t indices[] = {-1, 1, 2, 1000};
  HyGeLineSeg3d line({0, 0, 0}, {1, 0, 0});
  const QLxClientFeature::List<WLxPoint3f> vertices = {{0, 0, 0}};
  const QLxClientFeature::List<std::uint32_t> vertexIndices = {0};
  for (std::int32_t index : indices) {
    SCOPED_TRACE(index);
    // A new feature for each index, so an item drawn by an earlier index cannot be blamed on this
    // one.
    Drawn drawn = drawnFeature();
    ASSERT_NE(drawn.list, nullptr);
    drawn.feature.AddCurves(index, {&line}, {});
    drawn.feature.AddMesh(index, vertices, vertexIndices, {}, {}, {});
    EXPECT_TRUE(drawn.list->GetItemList().empty());
  }

  SCOPED_TRACE("the -1 of a failed AddNode on a feature without nodes");
  QLxClientFeature none(nullptr, L"F");
  const std::int32_t failed = none.AddNode({});
  EXPECT_EQ(failed, -1);
  none.AddCurves(failed, {&line}, {});
  none.AddMesh(failed, vertices, vertexIndices, {}, {}, {});
  // Index 0 is out of range too when there are no nodes. These calls answer nothing; getting
  // through them is the test.
  none.AddCurves(0, {&line}, {});
}

TEST_F(ClientFeatures, CopiesShareWhatWasMade) {
  Drawn drawn = drawnFeature();
  ASSERT_NE(drawn.list, nullptr);
  QLxClientFeature copy(drawn.feature);
  EXPECT_EQ(copy.GetNode(), drawn.feature.GetNode());
  HyGeLineSeg3d line({0, 0, 0}, {1, 0, 0});
  // Drawn through the copy and then found in the list obtained from the original.
  copy.AddCurves(0, {&line}, {});
  EXPECT_EQ(drawn.list->GetItemList().size(), 1u);
  QLxClientFeature assigned(nullptr, L"none");
  assigned = copy;
  // Before the assignment this feature had no document and would have answered -1. Now it has the
  // node of the other one, so the next index is 1.
  EXPECT_EQ(assigned.AddNode({}), 1);
}

}  // namespace
