/*
 * These tests drive `QLxSketchExporter` through a subclass that turns overridden hook calls into
 * lines of text, then compare the whole ordered list with an expected one. Scenes are assembled on
 * the fixture's document first; `Export()` then walks them and calls back into the recorder. Call
 * order, node paths, transforms, colours and visibility are thus checked together, and an extra or
 * missing call fails as clearly as a wrong one. The last test goes round the recorder and calls
 * the base hooks directly to pin their default answers.
 */
#include "document/QLxSketchExporter.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <utility>

#include "document/SketchSceneFixture.h"
#include "platform/jp/HVxComponentNode.h"
#include "platform/jp/JPxDisplayListArc.h"
#include "platform/jp/JPxDisplayListCircle.h"
#include "platform/jp/JPxDisplayListEllipArc.h"
#include "platform/jp/JPxDisplayListEllipse.h"
#include "platform/jp/JPxDisplayListSpline3d.h"
#include "platform/kn/KNxAssemblyNOPFeature.h"
#include "platform/kn/KNxDirectedConstraint.h"
#include "platform/kn/KNxLine3.h"
#include "platform/kn/KNxSketchCurve.h"
#include "platform/kn/KNxSketchPoint.h"
#include "platform/lw/LWx3daAnchorPoint.h"
#include "platform/lw/LWx3daPromotedSketchAnchorPointConstraint.h"
#include "platform/standin/KnControls.h"
#include "platform/yk/HJxAssmDoc.h"

namespace {

// A translator's exporter that writes down every hook call it sees.
class Recorder : public QLxSketchExporter {
 public:
  // `points` goes straight to the base as its point flag. The fixture is held by reference for
  // looking up geometry names, so it must outlive the recorder.
  Recorder(YKxSceneDoc* document, bool points, const SketchSceneFixture& names)
      : QLxSketchExporter(document, kQLxViewByNodeVisibility, points), m_names(names) {}
  using QLxSketchExporter::GetItemColor;
  using QLxSketchExporter::IsAnnoAttachedToSketchCurve;
  using QLxSketchExporter::m_exportInvisible;

  // Grows over successive exports. A test that exports twice with one recorder has to clear it in
  // between.
  std::vector<std::string> calls;
  // These three are what the hooks return, so a test can set one before `Export()` and see how the
  // walk reacts to a refusal.
  errTransCode beginAnswer = kOk;
  errTransCode curveAnswer = kOk;
  errTransCode pointAnswer = kOk;

 protected:
  // The path is logged as node ids joined by dots from the root down: a top node 1 holding sketch
  // 20 gives "path=1.20".
  errTransCode SketchBegin(NHeRef<JPxSceneNode> node, const JPxScenePath& path, bool visible) override {
    std::string ids;
    for (const NHeRef<JPxSceneNode>& step : path.GetNodes()) ids += (ids.empty() ? "" : ".") + std::to_string(step->GetNodeId());
    calls.push_back("begin " + std::to_string(node->GetNodeId()) + " path=" + ids + " vis=" + (visible ? "1" : "0"));
    return beginAnswer;
  }
  void SketchEnd(NHeRef<JPxSceneNode> node) override { calls.push_back("end " + std::to_string(node->GetNodeId())); }
  // The node logged is the one that owns the geometry, not the sketch being walked: a line of
  // definition 10 placed by sketch 20 shows node=10 between "begin 20" and "end 20".
  errTransCode ConvertKNGeometry2(NHeRef<KNxGeometry2> geometry, NHeRef<QWxSketchNode> node, const HyGeMatrix3d& m,
                                  const WLxColor& colour, bool visible) override {
    calls.push_back("geom2 " + m_names.Name(geometry.GetTarget()) + " node=" + std::to_string(node->GetNodeId()) +
                    Tail(m, colour, visible));
    return curveAnswer;
  }
  errTransCode ConvertLine(const HyGePoint3d& start, const HyGePoint3d& end, const HyGeMatrix3d& m,
                           const WLxColor& colour, bool visible) override {
    calls.push_back("line " + SketchSceneFixture::Text(start) + "-" + SketchSceneFixture::Text(end) +
                    Tail(m, colour, visible));
    return curveAnswer;
  }
  errTransCode ConvertCircle3d(const HyGeCircArc3d& arc, const HyGeMatrix3d& m, const WLxColor& colour,
                               bool visible) override {
    // The cast drops any fraction, so the tests use whole radii; 2.0 is logged as "r=2".
    calls.push_back("circle r=" + std::to_string(static_cast<int>(arc.radius())) + Tail(m, colour, visible));
    return curveAnswer;
  }
  errTransCode ConvertEllipse3d(const HyGeEllipArc3d& arc, const HyGeMatrix3d& m, const WLxColor& colour,
                                bool visible) override {
    calls.push_back("ellipse a=" + std::to_string(static_cast<int>(arc.majorRadius())) + Tail(m, colour, visible));
    return curveAnswer;
  }
  errTransCode ConvertBCurve3d(HyGeNurbCurve3d& curve, const HyGeMatrix3d& m, const WLxColor& colour,
                               bool visible) override {
    // The control point count stands for the curve here; the two-point spline in the 3D test gives
    // "n=2".
    calls.push_back("bcurve n=" + std::to_string(curve.controlPoints().size()) + Tail(m, colour, visible));
    return curveAnswer;
  }
  // This overload receives no visibility, so the line is put together here rather than with
  // `Tail`. The position is logged as received, next to the matrix shift, which shows whether the
  // caller had already applied the transform.
  errTransCode ConvertPoint(const HyGePoint3d& p, const HyGeMatrix3d& m, const WLxColor& colour,
                            NHeRef<KNxGeometry2> point) override {
    calls.push_back("point " + SketchSceneFixture::Text(p) + " x=" + Number(m(0, 3)) + " colour=" +
                    SketchSceneFixture::Text(colour) + " geom=" + m_names.Name(point.GetTarget()));
    return pointAnswer;
  }
  // Carries a position alone, logged as "placed" to tell it from the longer overload. It answers
  // kOk whatever `pointAnswer` holds.
  errTransCode ConvertPoint(const HyGePoint3d& p) override {
    calls.push_back("placed " + SketchSceneFixture::Text(p));
    return kOk;
  }

 private:
  // Stream output keeps whole values short: 10.0 becomes "10", where `std::to_string` would give
  // "10.000000".
  static std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
  }
  // Element (0, 3) is the x translation, the one part of the matrix that is logged. Test scenes
  // therefore shift instances along x, each by its own amount, so that the number identifies the
  // placement.
  static std::string Tail(const HyGeMatrix3d& m, const WLxColor& colour, bool visible) {
    return " x=" + Number(m(0, 3)) + " colour=" + SketchSceneFixture::Text(colour) + " vis=" + (visible ? "1" : "0");
  }
  const SketchSceneFixture& m_names;
};

using Calls = std::vector<std::string>;
// Each colour differs in its one full channel, so the logged text tells which source the colour
// was taken from.
const WLxColor kRed(1, 0, 0, 1);
const WLxColor kGreen(0, 1, 0, 1);
const WLxColor kBlue(0, 0, 1, 1);

class SketchExport : public SketchSceneFixture {
 protected:
  // Under the top, in order: definition 10 (line d1); sketch 20 (line s) placing
  // 10 twice (instance 21 at x 10 with blue, red and a green that is off: red
  // wins; instance 22 uncoloured at x 20) and 30 once (instance 23 at x 30,
  // its colour off); definition 30 (line d2), after the sketch that places it;
  // hidden sketch 40 (line h); 3D sketch 50 at x 5 with a line; an occurrence
  // 60 holding a sketch; the part's stop node; sketch 70 below it.
  void BuildPart() {
    // Definition 10 is a child of the top ahead of the sketch that places it, so it is exported in
    // its own right and then twice more inside sketch 20.
    QWxSketchNode* d1 = Sketch2d(top, 10);
    Line2(d1, "d1");
    QWxSketchNode* s = Sketch2d(top, 20);
    Line2(s, "s");
    // The stack now holds blue, red and green in that order. Green is last but off, so it is
    // passed by, and red, pushed after blue, decides the colour.
    JPxAttributeStack* overrides = Place(s, d1, 21, 10, &kBlue)->GetAttributeStack();
    overrides->Push(std::make_unique<HVxOccGraphicsAttribute>(kRed, true));
    overrides->Push(std::make_unique<HVxOccGraphicsAttribute>(kGreen, false));
    Place(s, d1, 22, 20);
    // Added to the top after sketch 20. By the time the walk gets here sketch 20 has already
    // placed it, so no "begin 30" is expected, unlike definition 10.
    QWxSketchNode* d2 = Sketch2d(top, 30);
    Line2(d2, "d2");
    Place(s, d2, 23, 30, &kGreen, false);
    Line2(Sketch2d(top, 40, false), "h");
    V7xSketch3dNode* t = Sketch3d(top, 50);
    // This shift reaches the hook as the matrix (x=5), while the line's end points stay at (0,0,0)
    // and (2,0,0).
    t->SetTransform(HyGeMatrix3d::translation(5, 0, 0));
    auto* line = Segment()->Create<KNxLine3>(
        NHeRef<KNxFragment>(browser), NHeRef<KNxPoint3>(Segment()->Create<KNxPoint3>(NHeRef<KNxFragment>(browser), t->GetSketch3d(), HyGePoint3d())),
        NHeRef<KNxPoint3>(Segment()->Create<KNxPoint3>(NHeRef<KNxFragment>(browser), t->GetSketch3d(), HyGePoint3d(2, 0, 0))),
        t->GetSketch3d());
    // The geometry has to be in the sketch and also be tied to a display item below. The 3D test
    // further down shows that geometry without an item produces no call.
    t->GetSketch3d()->AddGeometry(NHeRef<KNxGeometry>(line));
    JPxDisplayList* list = t->GetDisplayList(true);
    t->AddItem(NHeRef<NHeIDed>(line), Segment()->Create<JPxDisplayListLine>(list, HyGePoint3d(), HyGePoint3d(2, 0, 0)));
    // Nothing for sketch 61 is in the expected calls: the walk does not go into an occurrence to
    // look for sketches.
    auto* occurrence = Segment()->Create<HVxComponentNode>(60);
    top->AddChild(occurrence);
    Line2(Sketch2d(occurrence, 61), "inside");
    // The stop node enters the browser before sketch 70 is made, which puts that sketch below it
    // and out of the export.
    auto* stop = Segment()->Create<KNxNode>(65u);
    browser->AddBrowserNode(stop);
    doc->GetPart()->SetStopNode(NHeRef<KNxNode>(stop));
    Line2(Sketch2d(top, 70), "below stop");
  }
};

// Within sketch 20 the placed geometry comes first, in instance order (x 10, 20, 30), and the
// sketch's own line last. The instance whose colour is off logs "none", just like the uncoloured
// one. A 3D line without a colour logs -1,-1,-1,1 instead.
TEST_F(SketchExport, WalkHandsEachSketchToTheHooksWithPathTransformColourAndVisibility) {
  BuildPart();
  const Calls visibleOnly = {
      "begin 10 path=1.10 vis=1",
      "geom2 d1 node=10 x=0 colour=none vis=1",
      "end 10",
      "begin 20 path=1.20 vis=1",
      "geom2 d1 node=10 x=10 colour=1,0,0,1 vis=1",
      "geom2 d1 node=10 x=20 colour=none vis=1",
      "geom2 d2 node=30 x=30 colour=none vis=1",
      "geom2 s node=20 x=0 colour=none vis=1",
      "end 20",
      "begin 50 path=1.50 vis=1",
      "line (0,0,0)-(2,0,0) x=5 colour=-1,-1,-1,1 vis=1",
      "end 50",
  };
  Calls withHidden = visibleOnly;
  // Index 9 is the gap before "begin 50": three calls for definition 10 plus six for sketch 20
  // come first. The hidden sketch belongs there because it sits between 20 and 50 under the top.
  withHidden.insert(withHidden.begin() + 9, {"begin 40 path=1.40 vis=0", "geom2 h node=40 x=0 colour=none vis=0",
                                             "end 40"});
  for (bool invisibleToo : {false, true}) {
    SCOPED_TRACE(invisibleToo ? "export-invisible set" : "export-invisible clear");
    Recorder recorder(doc, false, *this);
    recorder.m_exportInvisible = invisibleToo;
    EXPECT_EQ(recorder.Export(), QLxSketchExporter::kOk);
    EXPECT_EQ(recorder.calls, invisibleToo ? withHidden : visibleOnly);
    // The second run needs an empty log to be compared alone. It also shows that placements are
    // not remembered between walks: sketch 20 placed definition 10 in the first, and if that were
    // kept, "begin 10" would be gone from the second.
    recorder.calls.clear();
    EXPECT_EQ(recorder.Export(), QLxSketchExporter::kOk) << "a second walk starts afresh";
    EXPECT_EQ(recorder.calls, invisibleToo ? withHidden : visibleOnly);
  }
}

// The hidden instance adds no geometry to sketch 20, yet it still counts as a placement.
// Definition 30 is therefore not exported on its own either, and its line appears nowhere.
TEST_F(SketchExport, HiddenInstanceIsSkippedAndItsDefinitionStillPassedOver) {
  QWxSketchNode* s = Sketch2d(top, 20);
  QWxSketchNode* d = Sketch2d(top, 30);
  Line2(d, "d");
  Hide(Place(s, d, 21, 10));
  Recorder recorder(doc, false, *this);
  recorder.Export();
  EXPECT_EQ(recorder.calls, (Calls{"begin 20 path=1.20 vis=1", "end 20"}));
}

// Sketch 10 places itself and 20, and 20 places 10 and itself, so following every instance would
// never end. Line b comes out once at x 2 through instance 12, line a once as the sketch's own,
// and the instances leading back add nothing.
TEST_F(SketchExport, DefinitionsThatPlaceEachOtherAreWalkedOnce) {
  QWxSketchNode* a = Sketch2d(top, 10);
  Line2(a, "a");
  // With no parent this sketch is not under the top, so it can be reached only through instance
  // 12.
  QWxSketchNode* b = Sketch2d(nullptr, 20);
  Line2(b, "b");
  Place(a, a, 11, 1);
  Place(a, b, 12, 2);
  Place(b, a, 21, 3);
  Hide(Place(b, b, 22, 4));
  Recorder recorder(doc, false, *this);
  EXPECT_EQ(recorder.Export(), QLxSketchExporter::kOk);
  EXPECT_EQ(recorder.calls, (Calls{"begin 10 path=1.10 vis=1", "geom2 b node=20 x=2 colour=none vis=1",
                                   "geom2 a node=10 x=0 colour=none vis=1", "end 10"}));
}

TEST_F(SketchExport, OnlyConstructionAndCenterlineGeometryIsKeptFromTheHook) {
  QWxSketchNode* s = Sketch2d(top, 20);
  Line2(s, "plain");
  Line2(s, "construction")->SetConstruction(true);
  Line2(s, "centerline")->SetCenterline(true);
  // A reference point still goes to the geometry hook. The point hooks are stricter: the 2D point
  // tests below expect no call for one.
  Point2(s, "point", {1, 1})->SetReference(true);
  // A 3D point inside a planar sketch yields no call. It gets a name all the same, so that an
  // unexpected call for it would be readable in the log.
  auto* geometry3 = Segment()->Create<KNxPoint3>(NHeRef<KNxFragment>(browser), NHeRef<KNxSketch3d>(), HyGePoint3d());
  s->GetSketch()->AddGeometry(NHeRef<KNxGeometry>(geometry3));
  names[geometry3->GetSerial()] = "3d";
  Recorder recorder(doc, false, *this);
  recorder.Export();
  EXPECT_EQ(recorder.calls, (Calls{"begin 20 path=1.20 vis=1", "geom2 plain node=20 x=0 colour=none vis=1",
                                   "geom2 point node=20 x=0 colour=none vis=1", "end 20"}));
}

// A refusal from `SketchBegin` holds back both curves and points, even with the point flag set.
// `SketchEnd` still follows each begin, and the refusal does not reach the result of `Export()`.
TEST_F(SketchExport, NonZeroBeginSkipsOnlyTheGeometry) {
  BuildPart();
  Recorder recorder(doc, true, *this);
  recorder.beginAnswer = QLxSketchExporter::kNotDone;
  EXPECT_EQ(recorder.Export(), QLxSketchExporter::kOk);
  EXPECT_EQ(recorder.calls, (Calls{"begin 10 path=1.10 vis=1", "end 10", "begin 20 path=1.20 vis=1", "end 20",
                                   "begin 50 path=1.50 vis=1", "end 50"}))
      << "definition 30 still passed over: sketch 20 placed it";
}

// The cases share the fixture's part and change it as they run, so their order matters: "empty
// part" must come before the cases that add nodes to the top.
TEST_F(SketchExport, DocumentsWithoutTopNodeOrSketchesAnswerByTheirKind) {
  struct Case {
    const char* name;
    std::function<YKxSceneDoc*()> make;
    bool invisibleToo;
    QLxSketchExporter::errTransCode answer;
    Calls calls;
  };
  const Case cases[] = {
      {"no document", [] { return static_cast<YKxSceneDoc*>(nullptr); }, false, QLxSketchExporter::kOk, {}},
      {"part without active part node",
       [] {
         // A part with no active part node answers kNotDone, whereas having no document at all
         // answers kOk.
         KYxPartDoc* part = standin::NewPartDoc();
         standin::SetActivePartNode(part, nullptr);
         return static_cast<YKxSceneDoc*>(part);
       },
       false, QLxSketchExporter::kNotDone, {}},
      {"assembly without scene",
       [] { return static_cast<YKxSceneDoc*>(standin::NewAssemblyDoc()); }, false, QLxSketchExporter::kNotDone, {}},
      {"empty part", [this] { return static_cast<YKxSceneDoc*>(doc); }, false, QLxSketchExporter::kOk, {}},
      {"2D and 3D nodes without sketches",
       [this] {
         // Nodes whose sketch reference is null are reported with vis=0, so this case sets the
         // export-invisible flag to reach them. Begin and end are still called, and the overall
         // answer is kNotDone.
         top->AddChild(Segment()->Create<QWxSketchNode>(80, NHeRef<KNxPlanarSketch>()));
         top->AddChild(Segment()->Create<V7xSketch3dNode>(90, NHeRef<KNxSketch3d>()));
         return static_cast<YKxSceneDoc*>(doc);
       },
       true, QLxSketchExporter::kNotDone, {"begin 80 path=1.80 vis=0", "end 80", "begin 90 path=1.90 vis=0", "end 90"}},
      {"suppressed sketch",
       [this] {
         // Suppression drops the geometry but not the begin and end calls, and the answer stays
         // kOk. Nodes 80 and 90 from the case before are still under the top; they stay out of the
         // log because this case leaves export-invisible clear.
         QWxSketchNode* node = Sketch2d(top, 85);
         Line2(node, "never");
         node->GetSketch()->SetSuppressed(true);
         return static_cast<YKxSceneDoc*>(doc);
       },
       false, QLxSketchExporter::kOk, {"begin 85 path=1.85 vis=1", "end 85"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The document is made here and not while the table is built. Otherwise all the scene changes
    // would be in place before the first case ran.
    YKxSceneDoc* document = c.make();
    Recorder recorder(document, true, *this);
    recorder.m_exportInvisible = c.invisibleToo;
    EXPECT_EQ(recorder.Export(), c.answer);
    EXPECT_EQ(recorder.calls, c.calls);
  }
}

// The marker enters the browser ahead of the sketch, the same arrangement that cuts off sketch 70
// in the part scene. In an assembly the sketch behind it is still exported.
TEST_F(SketchExport, AssemblyEndMarkerHoldsNoSketchBack) {
  HJxAssmDoc* assembly = standin::NewAssemblyDoc();
  KNxAssembly* design = standin::NewDocAssembly(assembly);
  auto* scene = assembly->GetSegment()->Create<JPxGroupNode>(2);
  standin::SetAssemblyScene(assembly, scene);
  auto* marker = assembly->GetSegment()->Create<KNxAssemblyNOPFeature>(3u);
  design->GetFragment()->AddBrowserNode(marker);
  auto* sketch = assembly->GetSegment()->Create<KNxPlanarSketch>(4u);
  design->GetFragment()->AddBrowserNode(sketch);
  scene->AddChild(assembly->GetSegment()->Create<QWxSketchNode>(4, NHeRef<KNxPlanarSketch>(sketch)));
  Recorder recorder(assembly, false, *this);
  EXPECT_EQ(recorder.Export(), QLxSketchExporter::kOk);
  EXPECT_EQ(recorder.calls, (Calls{"begin 4 path=2.4 vis=1", "end 4"}));
}

// 2D points: free, used by a curve with or without an annotation anchor behind
// them, referenced; coloured by their own item when the instance gives none
// (no item: no colour).
class SketchPoints : public SketchSceneFixture {
 protected:
  // The base set-up has to run first: `top`, `browser` and `Segment()` are used right after it.
  void SetUp() override {
    SketchSceneFixture::SetUp();
    def = Sketch2d(top, 10);
    // The placement lifts points to z 100. It shows in the "placed" calls, as in (1,2,100), while
    // the "point" calls keep the sketch's own (1,2,0).
    def->GetSketch()->SetPlacement(HyGeMatrix3d::translation(0, 0, 100));
    KNxPoint2* free = Point2(def, "free", {1, 2});
    JPxDisplayList* list = def->GetDisplayList(true);
    auto* item = list->GetSegment()->Create<JPxDisplayListItem>(list);
    Colour(item, kBlue);
    // Ties the blue item to the free point. The other points get no item, so without an instance
    // colour they log "none".
    def->AddItem(NHeRef<NHeIDed>(free), item);
    // These three successor kinds, each with an anchor behind it, make a used point count as
    // annotated, so it is exported like a free one.
    Anchored("via sketch point", {3, 0}, [this] { return Segment()->Create<KNxSketchPoint>(NHeRef<KNxFragment>(browser)); }, true);
    Anchored("via sketch curve", {4, 0}, [this] { return Segment()->Create<KNxSketchCurve>(NHeRef<KNxFragment>(browser)); }, true);
    Anchored("via promoted anchor", {5, 0},
             [this] { return Segment()->Create<LWx3daPromotedSketchAnchorPointConstraint>(NHeRef<KNxFragment>(browser)); }, true);
    // The right kind of successor but no anchor behind it: the point is not exported.
    Anchored("constraint without anchor", {6, 0}, [this] { return Segment()->Create<KNxSketchPoint>(NHeRef<KNxFragment>(browser)); }, false);
    // The reverse case: an anchor is there, but the successor is not of an accepted kind, so this
    // point is left out too.
    Anchored("plain directed constraint", {7, 0},
             [this] { return Segment()->Create<KNxDirectedConstraint>(NHeRef<KNxFragment>(browser)); }, true);
    // A curve use with no annotation behind it keeps the point from the point hooks.
    Point2(def, "used, nothing behind", {8, 0})->AddCurveUse(NHeRef<KNxGeometry2>(Line2(def, "l")));
    Point2(def, "reference", {9, 0})->SetReference(true);
    Line2(def, "l")->SetConstruction(true);
  }
  // A point used by a curve whose successor (made by `constraint`) has an
  // anchor behind it when `anchor` is set.
  void Anchored(const std::string& name, const HyGePoint2d& at, const std::function<KNxObject*()>& constraint,
                bool anchor) {
    KNxPoint2* point = Point2(def, name, at);
    // Having a use is what makes the point no longer free. It is entered as its own user, which
    // saves adding another curve to the sketch.
    point->AddCurveUse(NHeRef<KNxGeometry2>(point));
    KNxObject* successor = constraint();
    // The anchor hangs two steps behind the point: point, then constraint, then anchor. Both links
    // are needed for the annotation to be found.
    browser->AddSuccessor(point, successor);
    if (anchor) browser->AddSuccessor(successor, Segment()->Create<LWx3daAnchorPoint>(NHeRef<KNxFragment>(browser)));
  }
  // `rfind` at position 0 is a prefix test. It keeps the calls of both point overloads in order
  // and drops begin, end and geometry lines.
  Calls PointCalls(const Calls& calls) {
    Calls points;
    for (const std::string& call : calls)
      if (call.rfind("point", 0) == 0 || call.rfind("placed", 0) == 0) points.push_back(call);
    return points;
  }

  QWxSketchNode* def = nullptr;
};

TEST_F(SketchPoints, ExportedPointsTheirColourAndPlacedPositionByFlagAndPath) {
  QWxSketchNode* s = Sketch2d(top, 20);
  // Definition 10 is exported three times: directly, through this red instance at x 10, and
  // through the uncoloured one at x 20. For the free point that gives blue, red and blue again,
  // since the item's colour is used when the instance has none.
  Place(s, def, 21, 10, &kRed);
  Place(s, def, 22, 20);
  // Directly (path 1.10): placed positions never transformed. Through an
  // instance (path 1.20.21.10 or .22.10): transformed with the point flag.
  const auto expected = [](bool flag) {
    Calls calls;
    const struct {
      const char* colour;
      double x;
    } passes[] = {{"0,0,1,1", 0}, {"1,0,0,1", 10}, {"0,0,1,1", 20}};
    for (const auto& pass : passes) {
      // The flag does not decide whether 2D points are exported, only where the short call puts
      // them. The free point through instance 21 is "placed (11,2,100)" with the flag and "placed
      // (1,2,100)" without it.
      const double shift = flag ? pass.x : 0;
      const bool instanced = pass.x != 0;
      const auto placed = [&](int x, int y) {
        std::ostringstream out;
        out << "placed (" << x + shift << "," << y << ",100)";
        return out.str();
      };
      const std::string x = std::to_string(static_cast<int>(pass.x));
      // Each point is reported twice, first by its placed position and then by the full call with
      // matrix, colour and geometry.
      calls.push_back(placed(1, 2));
      calls.push_back("point (1,2,0) x=" + x + " colour=" + pass.colour + " geom=free");
      for (const auto& [name, at] : std::vector<std::pair<std::string, int>>{
               {"via sketch point", 3}, {"via sketch curve", 4}, {"via promoted anchor", 5}}) {
        calls.push_back(placed(at, 0));
        // The annotated points have no item to fall back on, so they are red under the instance at
        // x 10 and uncoloured in the other two passes.
        calls.push_back("point (" + std::to_string(at) + ",0,0) x=" + x + " colour=" +
                        (instanced && pass.x == 10 ? "1,0,0,1" : "none") + " geom=" + name);
      }
    }
    return calls;
  };
  for (bool flag : {false, true}) {
    SCOPED_TRACE(flag ? "point flag set" : "point flag clear");
    Recorder recorder(doc, flag, *this);
    recorder.Export();
    EXPECT_EQ(PointCalls(recorder.calls), expected(flag));
  }
}

// Covers a point without a fragment, a null reference and a point without successors, then a
// properly anchored one as the positive case.
TEST_F(SketchPoints, AnnotationAnchorQueryAnswersFalseWithoutFragmentOrSuccessors) {
  auto* loose = Segment()->Create<KNxPoint2>(NHeRef<KNxFragment>(), NHeRef<KNxPlanarSketch>(), HyGePoint2d());
  EXPECT_FALSE(Recorder::IsAnnoAttachedToSketchCurve(NHeRef<KNxGeometry2>(loose)));
  EXPECT_FALSE(Recorder::IsAnnoAttachedToSketchCurve(NHeRef<KNxGeometry2>()));
  KNxPoint2* lonely = Point2(def, "lonely", {0, 0});
  EXPECT_FALSE(Recorder::IsAnnoAttachedToSketchCurve(NHeRef<KNxGeometry2>(lonely)));
  KNxPoint2* anchored = Point2(def, "anchored", {0, 0});
  KNxObject* constraint = Segment()->Create<KNxSketchPoint>(NHeRef<KNxFragment>(browser));
  browser->AddSuccessor(anchored, constraint);
  browser->AddSuccessor(constraint, Segment()->Create<LWx3daAnchorPoint>(NHeRef<KNxFragment>(browser)));
  EXPECT_TRUE(Recorder::IsAnnoAttachedToSketchCurve(NHeRef<KNxGeometry2>(anchored)));
  // The same point answered true just above, so the false that follows can come only from the
  // forced failure of the successor query.
  standin::FailNext("KNxFragment::GetImmediateKindOfSuccessors");
  EXPECT_FALSE(Recorder::IsAnnoAttachedToSketchCurve(NHeRef<KNxGeometry2>(anchored))) << "the query failed";
}

TEST_F(SketchPoints, ItemColourIsTheItemsOwnWithoutSearchingParents) {
  JPxDisplayList* list = def->GetDisplayList(true);
  // The list is green so that a lookup climbing from an item to its list would show up: the item
  // without a colour must give the "none" value, not green.
  Colour(list, kGreen);
  auto* own = list->GetSegment()->Create<JPxDisplayListItem>(list);
  Colour(own, kRed);
  auto* bare = list->GetSegment()->Create<JPxDisplayListItem>(list);
  auto* emptyStack = list->GetSegment()->Create<JPxDisplayListItem>(list);
  // Asking with true creates the attribute stack without putting a colour in it, which sets this
  // item apart from `bare`.
  emptyStack->GetAttributes(true);
  Recorder recorder(doc, false, *this);
  const WLxColor none(-1, -1, -1, 1);
  for (const auto& [item, colour] : std::vector<std::pair<JPxDisplayListItem*, WLxColor>>{
           {own, kRed}, {bare, none}, {emptyStack, none}, {nullptr, none}}) {
    NHeRef<JPxDisplayListItem> ref(item);
    EXPECT_EQ(recorder.GetItemColor(ref), colour);
  }
}

// A 3D sketch of every item kind, a construction line, a line without an item,
// a free point (blue item) and a point used by a curve.
TEST_F(SketchExport, Sketch3dCurvesAndPointsByPointFlag) {
  V7xSketch3dNode* t = Sketch3d(top, 50);
  t->SetTransform(HyGeMatrix3d::translation(5, 0, 0));
  NHeRef<KNxSketch3d> sketch = t->GetSketch3d();
  JPxDisplayList* list = t->GetDisplayList(true);
  NHeSegment* segment = list->GetSegment();
  const HyGeCircArc3d arc({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2, 0, 1);
  const HyGeEllipArc3d ellipse({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 3, 1, 0, 1);
  const HyGeNurbCurve3d spline(1, {0, 0, 1, 1}, {{0, 0, 0}, {1, 1, 0}});
  const auto geometry = [&](JPxDisplayListItem* item, bool construction = false) {
    // The geometry has the same general type for each item, so the hook that gets called is chosen
    // by the kind of display item and not by the geometry.
    auto* g = segment->Create<KNxGeometry3>(NHeRef<KNxFragment>(browser), sketch);
    g->SetConstruction(construction);
    sketch->AddGeometry(NHeRef<KNxGeometry>(g));
    // With a null item the geometry is in the sketch but tied to nothing, and no call is expected
    // for it.
    if (item) t->AddItem(NHeRef<NHeIDed>(g), item);
    return g;
  };
  auto* coloured = segment->Create<JPxDisplayListLine>(list, HyGePoint3d(), HyGePoint3d(1, 0, 0));
  Colour(coloured, kRed);
  geometry(coloured);
  // Arc and circle items both end in the circle hook, and both ellipse kinds below in the ellipse
  // hook, hence the repeated lines in the expected calls.
  geometry(segment->Create<JPxDisplayListArc>(list, arc, false));
  geometry(segment->Create<JPxDisplayListCircle>(list, arc));
  geometry(segment->Create<JPxDisplayListEllipse>(list, ellipse));
  geometry(segment->Create<JPxDisplayListEllipArc>(list, ellipse, false));
  geometry(segment->Create<JPxDisplayListSpline3d>(list, spline));
  // An item of the plain base type has no curve to hand over, so it is passed by in silence.
  geometry(segment->Create<JPxDisplayListItem>(list));
  geometry(segment->Create<JPxDisplayListLine>(list, HyGePoint3d(), HyGePoint3d(9, 0, 0)), true);
  geometry(nullptr);
  auto* free = segment->Create<KNxPoint3>(NHeRef<KNxFragment>(browser), sketch, HyGePoint3d(1, 2, 3));
  sketch->AddGeometry(NHeRef<KNxGeometry>(free));
  auto* pointItem = segment->Create<JPxDisplayListItem>(list);
  Colour(pointItem, kBlue);
  t->AddItem(NHeRef<NHeIDed>(free), pointItem);
  auto* uncoloured = segment->Create<KNxPoint3>(NHeRef<KNxFragment>(browser), sketch, HyGePoint3d(4, 0, 0));
  sketch->AddGeometry(NHeRef<KNxGeometry>(uncoloured));
  auto* used = segment->Create<KNxPoint3>(NHeRef<KNxFragment>(browser), sketch, HyGePoint3d(7, 0, 0));
  // One use is enough to keep a 3D point out. No anchor is attached here, and the expected list
  // has nothing at (7,0,0).
  used->AddUse(NHeRef<KNxGeometry3>(free));
  sketch->AddGeometry(NHeRef<KNxGeometry>(used));

  const Calls curves = {
      "begin 50 path=1.50 vis=1",
      "line (0,0,0)-(1,0,0) x=5 colour=1,0,0,1 vis=1",
      "circle r=2 x=5 colour=-1,-1,-1,1 vis=1",
      "circle r=2 x=5 colour=-1,-1,-1,1 vis=1",
      "ellipse a=3 x=5 colour=-1,-1,-1,1 vis=1",
      "ellipse a=3 x=5 colour=-1,-1,-1,1 vis=1",
      "bcurve n=2 x=5 colour=-1,-1,-1,1 vis=1",
  };
  Calls withPoints = curves;
  // Placed positions include the node's shift: (1,2,3) becomes (6,2,3) and (4,0,0) becomes
  // (9,0,0). The full calls keep the raw position and pass x=5 in the matrix. Unlike 2D points, 3D
  // points are reported only when the flag is set.
  withPoints.insert(withPoints.end(), {"placed (6,2,3)", "point (1,2,3) x=5 colour=0,0,1,1 geom=none",
                                       "placed (9,0,0)", "point (4,0,0) x=5 colour=none geom=none"});
  for (bool flag : {false, true}) {
    SCOPED_TRACE(flag ? "point flag set" : "point flag clear");
    Recorder recorder(doc, flag, *this);
    // Each curve is refused, yet all six are still expected, so one refusal does not end the loop
    // over the geometry.
    recorder.curveAnswer = QLxSketchExporter::kNotDone;
    EXPECT_EQ(recorder.Export(), flag ? QLxSketchExporter::kOk : QLxSketchExporter::kNotDone)
        << "the points' answer replaces the curves' with the flag";
    Calls expected = flag ? withPoints : curves;
    expected.push_back("end 50");
    EXPECT_EQ(recorder.calls, expected);
  }
}

TEST(SketchExporterDefaults, HooksAnswerTheirDefaults) {
  struct Probe : QLxSketchExporter {
    // A null document is enough because the hooks are called directly and `Export()` is never run.
    Probe() : QLxSketchExporter(nullptr, kQLxViewByNodeVisibility, false) {}
    std::vector<int> Answers() {
      const HyGeMatrix3d m;
      const WLxColor c;
      // The curve hook takes a non-const reference, so the curves must be named variables and not
      // temporaries.
      HyGeNurbCurve3d b3(1, {0, 0, 1, 1}, {{0, 0, 0}, {1, 0, 0}});
      HyGeNurbCurve2d b2(1, {0, 0, 1, 1}, {{0, 0}, {1, 0}});
      std::vector<PYxBODY> bodies;
      std::wstring name;
      return {SketchBegin(nullptr, JPxScenePath(), true),
              ConvertLine({}, {}, m, c, true),
              ConvertKNGeometry2(nullptr, nullptr, m, c, true),
              ConvertCircle2d(HyGeCircArc2d({0, 0}, 1, {1, 0}, 0, 1), m, c, true),
              ConvertCircle3d(HyGeCircArc3d({}, {0, 0, 1}, {1, 0, 0}, 1, 0, 1), m, c, true),
              ConvertEllipse2d(HyGeEllipArc2d({0, 0}, {1, 0}, 2, 1, 0, 1), m, c, true),
              ConvertEllipse3d(HyGeEllipArc3d({}, {1, 0, 0}, {0, 1, 0}, 2, 1, 0, 1), m, c, true),
              ConvertBCurve2d(b2, m, c, true),
              ConvertBCurve3d(b3, m, c, true),
              ConvertPoint({}, m, c, nullptr),
              ConvertPoint({}),
              ExportPyWireBodies(bodies, name)};
    }
  } probe;
  // Listed in call order. Zero from `SketchBegin` lets a sketch's geometry through by default, and
  // both point overloads answer 0 as well; the curve, geometry and wire body hooks answer 1 until
  // a subclass overrides them.
  EXPECT_EQ(probe.Answers(), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}));
}

}  // namespace
