/*
 * Checks the measuring functions: area, volume, centroid and bounding box of bodies, given as node
 * lists or as a component, and curve length and point count of the sketches in a part document.
 * Body tests build kernel bodies with known dimensions, wrap them in document bodies and register
 * body nodes in the scene tag map, because the node's modeler body is what gets measured. Sketch
 * tests hang sketch nodes under the active part node, which is how the sketches are reached.
 * Expected values come from closed formulas, apart from the ellipse perimeter, which is a numeric
 * constant.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/QLxVrnUtils.h"
#include "document/VrnDocumentFixture.h"
#include "platform/hyge/HyGeCircArc2d.h"
#include "platform/hyge/HyGeCircArc3d.h"
#include "platform/hyge/HyGeEllipArc2d.h"
#include "platform/hyge/HyGeEllipArc3d.h"
#include "platform/hyge/HyGeNurbCurve2d.h"
#include "platform/hyge/HyGeNurbCurve3d.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/jp/KYxBodyNode.h"
#include "platform/jp/QWxSketchNode.h"
#include "platform/jp/V7xSketch3dNode.h"
#include "platform/kernel/PYxMassPropState.h"
#include "platform/kn/KNxArc2.h"
#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxCircle2.h"
#include "platform/kn/KNxCircle3.h"
#include "platform/kn/KNxEllipse3.h"
#include "platform/kn/KNxEllipticArc2.h"
#include "platform/kn/KNxLine2.h"
#include "platform/kn/KNxLine3.h"
#include "platform/kn/KNxPlanarSketch.h"
#include "platform/kn/KNxPoint2.h"
#include "platform/kn/KNxPoint3.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/kn/KNxSpline2.h"
#include "platform/kn/KNxSpline3.h"
#include "platform/standin/KernelControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

constexpr double kPi = std::numbers::pi;
// An absolute tolerance for body measurements. Curve lengths are compared more loosely, at 1e-6,
// because elliptic and NURBS lengths are themselves approximated.
constexpr double kNear = 1e-9;

// A part document whose bodies are a block (0,0,0)-(2,3,4) (area 52, volume
// 24, centroid (1, 1.5, 2)) and a cylinder of radius 1 and height 2 standing
// at (5, 1, 0) (area 6 pi, volume 2 pi, centroid (5, 1, 1)).
class Measurements : public VrnDocumentFixture {
 protected:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    doc = standin::NewPartDoc(L"C:\\Work\\Bolt.vhp");
    block = Body(standin::NewBlock({0, 0, 0}, {2, 3, 4}, doc->GetPartition()));
    cylinder = Body(standin::NewCylinder({5, 1, 0}, 1.0, 2.0, doc->GetPartition()));
  }

  // A body of the part with its body node showing the kernel body.
  KNxBody* Body(const PYxBODY& kernel) {
    // The kernel body is set twice, on the document body and on its node. Measuring reads the
    // node's copy, so a body with just the first of them counts as nothing.
    auto* body = doc->GetSegment()->Create<KNxBody>(nextId++, doc);
    body->SetKernelBody(kernel);
    NodeOf(body)->SetModelerBody(kernel);
    return body;
  }
  // Makes a new node on each call and registers it under the body, so it is meant to run once per
  // body. Later access goes through Node, which looks the registered one up.
  KYxBodyNode* NodeOf(KNxBody* body) {
    auto* node = doc->GetSegment()->Create<KYxBodyNode>(static_cast<LONG>(body->GetNodeId()), NHeRef<KNxBody>(body));
    JPxSceneTagMap::Get().Add(NHeRef<NHeIDed>(body), KYxBodyNode::kTagType, node);
    return node;
  }
  KYxBodyNode* Node(KNxBody* body) {
    // The static cast relies on NodeOf having registered a KYxBodyNode under this tag type. A body
    // that never went through NodeOf has no such entry, so Node is not meant for it.
    return static_cast<KYxBodyNode*>(JPxSceneTagMap::Get().Lookup(NHeRef<NHeIDed>(body), KYxBodyNode::kTagType));
  }
  static KNxNodes Nodes(std::initializer_list<NHeIDed*> objects) {
    KNxNodes nodes;
    for (NHeIDed* object : objects) nodes.emplace_back(NHeRef<KNxNode>(NHeRef<NHeIDed>(object)));
    return nodes;
  }

  KYxPartDoc* doc = nullptr;
  KNxBody* block = nullptr;
  KNxBody* cylinder = nullptr;
  // Ids count up from 40, so the block gets 40 and the cylinder 41. Tests that pick 90 and 91 by
  // hand rely on few bodies being made this way.
  ULONG nextId = 40;
};

TEST_F(Measurements, AreaAndVolumeOfNodeLists) {
  // A body shown through a surrogate: the surrogate's modeler body counts.
  KNxBody* shown = Body(standin::NewBlock({0, 0, 0}, {1, 1, 1}, doc->GetPartition()));
  // The surrogate has no document body of its own, just the cylinder as modeler body. The body it
  // stands before is a unit cube with area 6 and volume 1, so the expected 6 pi and 2 pi show that
  // the surrogate replaces the cube and is not added to it.
  auto* surrogate = doc->GetSegment()->Create<KYxBodyNode>(1, NHeRef<KNxBody>());
  surrogate->SetModelerBody(cylinder->GetKernelBody());
  Node(shown)->SetSurrogateNode(surrogate);
  // A surrogate that is gone, a body node without a modeler body, a body
  // without a body node, a node that is no body.
  KNxBody* lostSurrogate = Body(block->GetKernelBody());
  // Deleted after being assigned, so the body node keeps a reference whose target is gone. That
  // does not fall back to the node's own modeler body, which would give 52 and 24.
  auto* gone = doc->GetSegment()->Create<KYxBodyNode>(2, NHeRef<KNxBody>());
  Node(lostSurrogate)->SetSurrogateNode(gone);
  doc->GetSegment()->Delete(gone);
  KNxBody* noModeler = Body(block->GetKernelBody());
  Node(noModeler)->SetModelerBody(PYxBODY());
  // This body and the two before it carry the block's kernel body, so wrongly measuring any of
  // them would show up as 52 and 24 instead of zero.
  auto* bare = doc->GetSegment()->Create<KNxBody>(90u, doc);
  bare->SetKernelBody(block->GetKernelBody());
  auto* notABody = doc->GetSegment()->Create<KNxNode>(91u);

  struct Case {
    const char* name;
    KNxNodes nodes;
    double area, volume;
  };
  // The block gives 2 * (2*3 + 2*4 + 3*4) = 52 and 2*3*4 = 24. The cylinder gives 2 pi * 1 * 2 for
  // its side plus 2 pi for its two ends, so 6 pi, and pi * 1 * 2 = 2 pi for its volume.
  const Case cases[] = {
      {"a block", Nodes({block}), 52.0, 24.0},
      {"a cylinder", Nodes({cylinder}), 6 * kPi, 2 * kPi},
      {"both", Nodes({block, cylinder}), 52.0 + 6 * kPi, 24.0 + 2 * kPi},
      {"a surrogate replaces the body node", Nodes({shown}), 6 * kPi, 2 * kPi},
      {"nodes passed over", Nodes({lostSurrogate, noModeler, bare, notABody}), 0.0, 0.0},
      {"none", {}, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(QLxVrnUtils::GetArea(c.nodes), c.area, kNear);
    EXPECT_NEAR(QLxVrnUtils::GetVolume(c.nodes), c.volume, kNear);
  }
}

TEST_F(Measurements, TheMassPropertyRequest) {
  struct Case {
    const char* name;
    std::function<void()> measure;
    int properties;
  };
  // Of the values checked here, the property number is the one that differs between the two
  // requests. The loop holds both to the same tolerances, flags, scale and method.
  const Case cases[] = {
      {"area", [&] { QLxVrnUtils::GetArea(Nodes({block})); }, 32},
      {"volume", [&] { QLxVrnUtils::GetVolume(Nodes({block})); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.measure();
    const auto request = standin::LastMassPropRequest();
    // An assertion, because the lines below dereference the optional.
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->GetProperties(), c.properties);
    EXPECT_EQ(request->GetFirstTolerance(), 0.01);
    EXPECT_EQ(request->GetSecondTolerance(), 0.01);
    EXPECT_FALSE(request->GetFirstFlag());
    EXPECT_EQ(request->GetScale(), 1.0);
    EXPECT_EQ(request->GetFirstFlags(), 1);
    EXPECT_EQ(request->GetFirstValue(), 0.0);
    EXPECT_EQ(request->GetSecondFlags(), 1);
    EXPECT_EQ(request->GetSecondValue(), 0.0);
    EXPECT_TRUE(request->GetSecondFlag());
    EXPECT_EQ(request->GetCalculationMethod(), 1);
  }
  // The failure is used up by the block, the first in the list. The cylinder's 6 pi still comes
  // through, so bodies are calculated one by one and a failure costs that body's share alone.
  standin::FailNext("PYxMassPropState::Calculate");
  EXPECT_NEAR(QLxVrnUtils::GetArea(Nodes({block, cylinder})), 6 * kPi, kNear) << "a failed calculation adds nothing";
}

TEST_F(Measurements, PartsAndOtherComponents) {
  auto* sheet = doc->GetSegment()->Create<KNxBody>(nextId++, doc);
  // A body of this kind is left out of area, volume and centroid but does widen the bounding box.
  // It is a unit cube far from the others, so counting it would add 6 to the area and 1 to the
  // volume.
  sheet->SetBodyKind(1);
  sheet->SetKernelBody(standin::NewBlock({-9, -9, -9}, {-8, -8, -8}, doc->GetPartition()));
  NodeOf(sheet)->SetModelerBody(sheet->GetKernelBody());
  KYxPartDoc* empty = standin::NewPartDoc(L"C:\\Work\\Empty.vhp");
  doc->GetPart()->AddBody(NHeRef<KNxBody>(block));
  doc->GetPart()->AddBody(NHeRef<KNxBody>(sheet));
  doc->GetPart()->AddBody(NHeRef<KNxBody>(cylinder));
  auto* assembly = doc->GetSegment()->Create<KNxAssembly>();

  const double volume = 24.0 + 2 * kPi;
  // The centroid is weighted by volume: x = (24*1 + 2 pi*5) / (24 + 2 pi), about 55.42 / 30.28 =
  // 1.83. An unweighted mean of 1 and 5 would give 3.
  const HyGePoint3d centroid((24.0 * 1 + 2 * kPi * 5) / volume, (24.0 * 1.5 + 2 * kPi * 1) / volume,
                             (24.0 * 2 + 2 * kPi * 1) / volume);
  // No expected corner equals (7, 7, 7), so finding it afterwards proves that the outputs were not
  // written.
  const HyGePoint3d untouched(7, 7, 7);
  struct Case {
    const char* name;
    NHeRef<KNxComponent> component;
    double area, volume;
    HyGePoint3d centroid, maximum, minimum;
  };
  // The part's maximum mixes two bodies: x = 5 + 1 from the cylinder, y = 3 and z = 4 from the
  // block. The minimum is the corner of the excluded kind of body. A part without bodies does
  // write its outputs, as the origin, unlike a component that is no part.
  const Case cases[] = {
      {"a part: its solid bodies; its box around all bodies", NHeRef<KNxComponent>(doc->GetPart()),
       52.0 + 6 * kPi, volume, centroid, {6, 3, 4}, {-9, -9, -9}},
      {"a part without bodies: an empty box gives the origin", NHeRef<KNxComponent>(empty->GetPart()), 0.0, 0.0,
       {}, {}, {}},
      {"not a part: outputs untouched", NHeRef<KNxComponent>(assembly), 0.0, 0.0, {}, untouched, untouched},
      {"no component", NHeRef<KNxComponent>(), 0.0, 0.0, {}, untouched, untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(QLxVrnUtils::GetArea(c.component), c.area, kNear);
    EXPECT_NEAR(QLxVrnUtils::GetVolume(c.component), c.volume, kNear);
    const HyGePoint3d at = QLxVrnUtils::GetCentroid(c.component);
    EXPECT_TRUE(at.isEqualTo(c.centroid, HyGeTol{kNear, kNear})) << at.x << " " << at.y << " " << at.z;
    HyGePoint3d maximum = untouched, minimum = untouched;
    // The maximum comes before the minimum in the argument list. Both have the same type, so the
    // compiler would not notice a swap.
    QLxVrnUtils::GetBoundingBox(c.component, maximum, minimum);
    EXPECT_TRUE(maximum.isEqualTo(c.maximum, HyGeTol{kNear, kNear})) << maximum.x << " " << maximum.y << " " << maximum.z;
    EXPECT_TRUE(minimum.isEqualTo(c.minimum, HyGeTol{kNear, kNear})) << minimum.x << " " << minimum.y << " " << minimum.z;
  }
}

TEST_F(Measurements, BoxAndCentroidOfNodeLists) {
  auto* notABody = doc->GetSegment()->Create<KNxNode>(91u);
  const HyGePoint3d untouched(7, 7, 7);
  struct Case {
    const char* name;
    KNxNodes nodes;
    HyGePoint3d maximum, minimum;
  };
  // The cylinder spans x 4 to 6, y 0 to 2 and z 0 to 2. With the block included as well, the first
  // row would give (6, 3, 4) and (0, 0, 0). In the last row the block behind the first node is not
  // consulted.
  const Case cases[] = {
      {"the first body only, maximum first", Nodes({cylinder, block}), {6, 2, 2}, {4, 0, 0}},
      {"a block", Nodes({block}), {2, 3, 4}, {0, 0, 0}},
      {"a first node that is no body", Nodes({notABody, block}), untouched, untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HyGePoint3d maximum = untouched, minimum = untouched;
    QLxVrnUtils::GetBoundingBox(c.nodes, maximum, minimum);
    EXPECT_TRUE(maximum.isEqualTo(c.maximum, HyGeTol{kNear, kNear})) << maximum.x << " " << maximum.y << " " << maximum.z;
    EXPECT_TRUE(minimum.isEqualTo(c.minimum, HyGeTol{kNear, kNear})) << minimum.x << " " << minimum.y << " " << minimum.z;
  }
  HyGePoint3d maximum, minimum;
  // Callers must pass at least one node to the list form of the box. An empty list throws here,
  // whereas area and volume of an empty list are zero.
  EXPECT_THROW(QLxVrnUtils::GetBoundingBox(KNxNodes{}, maximum, minimum), std::out_of_range);

  struct CentroidCase {
    const char* name;
    KNxNodes nodes;
    HyGePoint3d expect;
  };
  // When no volume was gathered the centroid is the origin, so a caller cannot tell that result
  // from a body really centred there.
  const CentroidCase centroids[] = {
      {"a block", Nodes({block}), {1, 1.5, 2}},
      {"a cylinder", Nodes({cylinder}), {5, 1, 1}},
      {"no bodies", Nodes({notABody}), {}},
  };
  for (const CentroidCase& c : centroids) {
    SCOPED_TRACE(c.name);
    const HyGePoint3d at = QLxVrnUtils::GetCentroid(c.nodes);
    EXPECT_TRUE(at.isEqualTo(c.expect, HyGeTol{kNear, kNear})) << at.x << " " << at.y << " " << at.z;
  }
}

// A sketch line of a class the host derives from the line.
struct MarkedLine : KNxLine2 {
  using KNxLine2::KNxLine2;
};

// One sketch of the row's kind in a fresh part document, holding what the row adds.
class SketchMeasurements : public VrnDocumentFixture {
 protected:
  // Bundles what is needed to create planar geometry. The raw pointers do not own anything; the
  // objects belong to the document's segment and last as long as it does.
  struct Planar {
    KNxPlanarSketch* sketch;
    NHeRef<KNxFragment> fragment;
    NHeSegment* segment;
    KNxPoint2* Point(double x, double y, bool construction = false, bool centerline = false) {
      auto* point = segment->Create<KNxPoint2>(fragment, NHeRef<KNxPlanarSketch>(sketch), HyGePoint2d(x, y));
      point->SetConstruction(construction);
      point->SetCenterline(centerline);
      sketch->AddGeometry(NHeRef<KNxGeometry>(point));
      return point;
    }
    template <class T>
    void Add(T* geometry, bool construction = false, bool centerline = false) {
      // Both flags are overwritten with the arguments, so a flag set on the geometry beforehand is
      // lost unless it is passed in here.
      geometry->SetConstruction(construction);
      geometry->SetCenterline(centerline);
      sketch->AddGeometry(NHeRef<KNxGeometry>(geometry));
    }
  };
  // The 3D counterpart of Planar. It has no centerline argument, as construction is the sole flag
  // these tests use to exclude 3D geometry.
  struct Spatial {
    KNxSketch3d* sketch;
    NHeRef<KNxFragment> fragment;
    NHeSegment* segment;
    KNxPoint3* Point(const HyGePoint3d& at, bool construction = false) {
      auto* point = KNxPoint3::Create(segment, fragment, NHeRef<KNxSketch3d>(sketch), at);
      point->SetConstruction(construction);
      sketch->AddGeometry(NHeRef<KNxGeometry>(point));
      return point;
    }
    template <class T>
    void Add(T* geometry, bool construction = false) {
      geometry->SetConstruction(construction);
      sketch->AddGeometry(NHeRef<KNxGeometry>(geometry));
    }
  };

  Planar NewPlanar(KYxPartDoc* doc) {
    NHeSegment* segment = doc->GetSegment();
    auto* sketch = segment->Create<KNxPlanarSketch>(nextId++);
    // Without a sketch node under the active part node the sketch would not be reached by the
    // measuring functions, however much geometry it holds.
    doc->GetActivePartNode()->AddChild(segment->Create<QWxSketchNode>(1, NHeRef<KNxPlanarSketch>(sketch)));
    return {sketch, NHeRef<KNxFragment>(doc->GetPart()->GetFragment()), segment};
  }
  Spatial NewSpatial(KYxPartDoc* doc) {
    NHeSegment* segment = doc->GetSegment();
    auto* sketch = segment->Create<KNxSketch3d>(nextId++);
    doc->GetActivePartNode()->AddChild(segment->Create<V7xSketch3dNode>(2, NHeRef<KNxSketch3d>(sketch)));
    return {sketch, NHeRef<KNxFragment>(doc->GetPart()->GetFragment()), segment};
  }
  ULONG nextId = 100;
};

TEST_F(SketchMeasurements, CurveLengthAndPointCount) {
  // A quarter of the unit circle as a rational quadratic: length pi / 2.
  const double w = std::sqrt(0.5);
  // Degree 2 with three control points needs 3 + 2 + 1 = 6 knots. The middle weight is the cosine
  // of half the 90 degree arc, which makes the curve an exact circle and not a parabola.
  const HyGeNurbCurve2d quarter2(2, {0, 0, 0, 1, 1, 1}, {{1, 0}, {1, 1}, {0, 1}}, {1, w, 1});
  const HyGeNurbCurve3d quarter3(2, {0, 0, 0, 1, 1, 1}, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, w, 1});
  // The perimeter of the ellipse with radii 2 and 1.
  constexpr double kEllipse = 9.688448220547675;
  // Declared before the cases, so it outlives the builders that fill it by reference. It keeps a
  // line made with plain new alive while it is measured and frees it at the end of the test.
  std::vector<std::unique_ptr<KNxLine2>> outside;  // geometry no segment owns
  struct Case {
    const char* name;
    std::function<void(KYxPartDoc*)> build;
    double length;
    std::uint64_t points;
  };
  // Each builder fills a fresh document, so lengths and counts do not carry over between rows. The
  // points column counts point objects added to a sketch; curves made without them add length but
  // no points.
  const Case cases[] = {
      {"2D line between its points",
       [&](KYxPartDoc* d) {
         Planar s = NewPlanar(d);
         auto* line = s.segment->Create<KNxLine2>(s.fragment, NHeRef<KNxPlanarSketch>(s.sketch));
         line->AddUse(NHeRef<KNxPoint2>(s.Point(0, 0)));
         line->AddUse(NHeRef<KNxPoint2>(s.Point(3, 4)));
         s.Add(line);
       },
       5.0, 2},
      {"2D construction and centerline lines and points add nothing",
       [&](KYxPartDoc* d) {
         Planar s = NewPlanar(d);
         // The first pass sets the construction flag alone and the second the centerline flag
         // alone, so either one must be enough to exclude a line and its points.
         for (bool construction : {true, false}) {
           auto* line = s.segment->Create<KNxLine2>(s.fragment, NHeRef<KNxPlanarSketch>(s.sketch));
           line->AddUse(NHeRef<KNxPoint2>(s.Point(0, 0, construction, !construction)));
           line->AddUse(NHeRef<KNxPoint2>(s.Point(3, 4, construction, !construction)));
           s.Add(line, construction, !construction);
         }
       },
       0.0, 0},
      {"2D arcs: circular exactly, elliptic and NURBS within the tolerance",
       [&](KYxPartDoc* d) {
         Planar s = NewPlanar(d);
         s.Add(s.segment->Create<KNxArc2>(s.fragment, NHeRef<KNxPlanarSketch>(s.sketch),
                                          HyGeCircArc2d({1, 1}, 2.0, {1, 0}, 0.0, kPi)));
         s.Add(s.segment->Create<KNxEllipticArc2>(s.fragment, NHeRef<KNxPlanarSketch>(s.sketch),
                                                  HyGeEllipArc2d({0, 0}, {1, 0}, 2.0, 1.0, 0.0, 2 * kPi)));
         s.Add(s.segment->Create<KNxSpline2>(s.fragment, NHeRef<KNxPlanarSketch>(s.sketch), quarter2));
         // This half circle of radius 5 is flagged as a centerline. If it counted, the total would
         // be 5 pi too long.
         s.Add(s.segment->Create<KNxArc2>(s.fragment, NHeRef<KNxPlanarSketch>(s.sketch),
                                          HyGeCircArc2d({1, 1}, 5.0, {1, 0}, 0.0, kPi)),
               false, true);
       },
       2 * kPi + kEllipse + kPi / 2, 0},
      {"a 2D circle is a whole turn",
       [&](KYxPartDoc* d) {
         Planar s = NewPlanar(d);
         s.Add(s.segment->Create<KNxCircle2>(s.fragment, NHeRef<KNxPlanarSketch>(s.sketch), HyGePoint2d(4, 4), 1.5));
       },
       3 * kPi, 0},
      {"3D curves; only construction excludes",
       [&](KYxPartDoc* d) {
         Spatial s = NewSpatial(d);
         KNxPoint3* a = s.Point({0, 0, 0});
         KNxPoint3* b = s.Point({0, 0, 2});
         // A construction point, so the count stays at the two ends of the line.
         s.Point({9, 9, 9}, true);
         s.Add(KNxLine3::Create(s.segment, s.fragment, NHeRef<KNxPoint3>(a), NHeRef<KNxPoint3>(b),
                                NHeRef<KNxSketch3d>(s.sketch)));
         const HyGeCircArc3d unit({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1.0, 0.0, 2 * kPi);
         s.Add(KNxCircle3::Create(s.segment, s.fragment, unit, NHeRef<KNxSketch3d>(s.sketch), nullptr));
         // The same circle again, now as construction geometry. The total holds 2 pi once.
         s.Add(KNxCircle3::Create(s.segment, s.fragment, unit, NHeRef<KNxSketch3d>(s.sketch), nullptr), true);
         s.Add(KNxEllipse3::Create(s.segment, s.fragment,
                                   HyGeEllipArc3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2.0, 1.0, 0.0, 2 * kPi),
                                   NHeRef<KNxSketch3d>(s.sketch), nullptr));
         s.Add(KNxSpline3::Create(s.segment, s.fragment, quarter3, NHeRef<KNxPoint3>(a), NHeRef<KNxPoint3>(b),
                                  NHeRef<KNxSketch3d>(s.sketch), nullptr));
       },
       2.0 + 2 * kPi + kEllipse + kPi / 2, 2},
      {"both kinds of sketch add up",
       [&](KYxPartDoc* d) {
         Planar p = NewPlanar(d);
         p.Point(1, 1);
         Spatial s = NewSpatial(d);
         s.Point({1, 1, 1});
         s.Add(KNxCircle3::Create(s.segment, s.fragment, HyGeCircArc3d({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1.0, 0.0, kPi),
                                  NHeRef<KNxSketch3d>(s.sketch), nullptr));
       },
       kPi, 2},
      {"lines of a derived class, made outside a segment or gone are sorted by their own class",
       [&](KYxPartDoc* d) {
         // Two of the three lines count, the derived one and the one outside the segment, with 5
         // each, which makes 10. The points of the deleted line stay in the sketch, so the count
         // is 3 * 2 plus the single point at (1, 1), which is 7.
         Planar s = NewPlanar(d);
         auto* marked = s.segment->Create<MarkedLine>(s.fragment, NHeRef<KNxPlanarSketch>(s.sketch));
         auto* own = new KNxLine2(s.fragment, NHeRef<KNxPlanarSketch>(s.sketch));
         outside.emplace_back(own);
         auto* gone = s.segment->Create<KNxLine2>(s.fragment, NHeRef<KNxPlanarSketch>(s.sketch));
         // The cast gives the braced list one element type; mixed pointer types would not compile
         // here.
         for (KNxLine2* line : {static_cast<KNxLine2*>(marked), own, gone}) {
           line->AddUse(NHeRef<KNxPoint2>(s.Point(0, 0)));
           line->AddUse(NHeRef<KNxPoint2>(s.Point(3, 4)));
           s.Add(line);
         }
         s.Add(s.segment->Create<MarkedLine>(s.fragment, NHeRef<KNxPlanarSketch>(s.sketch)), true);
         s.Point(1, 1);
         // Deleted after being added, so the sketch still lists a reference to it whose target is
         // gone. Measuring has to step over it.
         s.segment->Delete(gone);
       },
       10.0, 7},
      {"no sketches", [](KYxPartDoc*) {}, 0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KYxPartDoc* doc = standin::NewPartDoc();
    c.build(doc);
    EXPECT_NEAR(QLxVrnUtils::GetCurveLen(doc), c.length, 1e-6);
    EXPECT_EQ(QLxVrnUtils::GetPointsCount(doc), c.points);
  }
  EXPECT_EQ(QLxVrnUtils::GetCurveLen(nullptr), 0.0);
  EXPECT_EQ(QLxVrnUtils::GetPointsCount(nullptr), 0u);
  EXPECT_EQ(QLxVrnUtils::GetCurveLen(KNxNodes{}), 0.0) << "the node-list form measures nothing";
  KYxPartDoc* noTop = standin::NewPartDoc();
  NewPlanar(noTop).Point(1, 1);
  // The sketch and its point still exist; just the node that leads to them is deleted. This has to
  // follow NewPlanar, which needs the active part node to attach the sketch.
  noTop->GetSegment()->Delete(noTop->GetActivePartNode());
  EXPECT_EQ(QLxVrnUtils::GetPointsCount(noTop), 0u) << "no active part node";
}

}  // namespace
