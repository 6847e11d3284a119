/*
 * Checks how QLxVrnUtils turns curves, points and helper wires into 3D sketches of a part. The
 * fixture renders a sketch's geometry and constraints as short strings, so that a case can state
 * the whole expected result in one line. The first tests feed curves straight into a sketch; the
 * later ones go through the functions that also create, name, register and update it, with host
 * requests made to fail at chosen steps. Those tests read three places: the part's browser nodes,
 * the list kept by the create helper, and the journal of executed requests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "document/SketchSceneFixture.h"
#include "platform/hv/HVxLinePropertiesData.h"
#include "platform/hyge/HyGeCircArc3d.h"
#include "platform/hyge/HyGeEllipArc3d.h"
#include "platform/hyge/HyGeLineSeg3d.h"
#include "platform/hyge/HyGeNurbCurve3d.h"
#include "platform/kn/KNxCircle3.h"
#include "platform/kn/KNxConcentric3.h"
#include "platform/kn/KNxEllipse3.h"
#include "platform/kn/KNxLine3.h"
#include "platform/kn/KNxSpline3.h"
#include "platform/kn/KNxTranslatorCreateIFOHelper.h"
#include "platform/standin/KernelControls.h"
#include "platform/standin/ZoxControls.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A curve of a kind the import does not know.
class OtherCurve : public HyGeCurve3d {
 public:
  // Answers no to every kind, while the two end points are distinct and valid. Being ignored can
  // then only be due to the kind, not to degenerate geometry.
  bool isKindOf(int) const override { return false; }
  HyGePoint3d startPoint() const override { return {}; }
  HyGePoint3d endPoint() const override { return {1, 0, 0}; }
};

class SketchImport : public SketchSceneFixture {
 protected:
  // The empty name skips the rename request, so these sketches keep the host's default name.
  NHeRef<KNxSketch3d> NewSketch() { return QLxVrnUtils::CreateSketch(doc, L""); }

  // The sketch's geometry in order: P(position) with its end uses (u) and
  // centre uses (c) and flags (#geometry/object, hex), L/C/E[end points],
  // C@centre, S<start,end>; geometries named by their index.
  static std::string Describe(const NHeRef<KNxSketch3d>& sketch) {
    const KNxGeometries& all = sketch->GetGeometries();
    // Objects are matched by serial number, so references of different types to one object give
    // the same index. A null object or one that is not in this sketch shows as "?" and makes the
    // comparison fail.
    const auto index = [&](const NHeIDed* object) {
      for (std::size_t i = 0; i < all.size(); ++i)
        if (object && all[i].GetSerial() == object->GetSerial()) return std::to_string(i);
      return std::string("?");
    };
    const auto list = [&](const auto& refs) {
      std::string out;
      for (const auto& ref : refs) out += (out.empty() ? "" : ",") + index(ref.GetTarget());
      return out;
    };
    std::string out;
    for (const NHeRef<KNxGeometry>& entry : all) {
      std::string item;
      // Building a typed reference from the general entry is the type test: it has no target when
      // the entry is of another kind. A kind not covered by this chain adds an empty item.
      if (NHeRef<KNxPoint3> p(entry); p.HasTarget()) {
        item = "P" + Text(p->GetPoint(false));
        if (!p->GetUses().empty()) item += "u" + list(p->GetUses());
        if (!p->GetCenterUses().empty()) item += "c" + list(p->GetCenterUses());
        // Flags appear only when one of them is set, which keeps ordinary points short.
        if (p->GetGeomFlags() || p->GetFlags()) {
          std::ostringstream flags;
          flags << std::hex << "#" << p->GetGeomFlags() << "/" << p->GetFlags();
          item += flags.str();
        }
      } else if (NHeRef<KNxLine3> l(entry); l.HasTarget()) {
        item = "L[" + list(l->GetUses()) + "]";
      } else if (NHeRef<KNxCircle3> c(entry); c.HasTarget()) {
        item = "C[" + list(c->GetUses()) + "]" + (c->GetCenter().HasTarget() ? "@" + index(c->GetCenter().GetTarget()) : "");
      } else if (NHeRef<KNxEllipse3> e(entry); e.HasTarget()) {
        item = "E[" + list(e->GetUses()) + "]";
      } else if (NHeRef<KNxSpline3> s(entry); s.HasTarget()) {
        // Splines are expected to hold their end points directly and to have no uses, so the extra
        // text is there to break the comparison if uses turn up.
        item = "S<" + index(s->GetStartPoint().GetTarget()) + "," + index(s->GetEndPoint().GetTarget()) + ">" +
               (s->GetUses().empty() ? "" : "uses!");
      }
      out += (out.empty() ? "" : " ") + item;
    }
    return out;
  }
  static std::string Constraints(const NHeRef<KNxSketch3d>& sketch) {
    const KNxGeometries& all = sketch->GetGeometries();
    const auto index = [&](const NHeRef<KNxGeometry3>& g) {
      for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == g) return std::to_string(i);
      return std::string("?");
    };
    std::string out;
    // Anything that is not concentric is printed as coincident. The two indices are the point and
    // then the curve, in the order the constraint stores them.
    for (const NHeRef<KNxConstraint3>& c : sketch->GetConstraints())
      out += std::string(out.empty() ? "" : " ") +
             (dynamic_cast<KNxConcentric3*>(c.GetTarget()) ? "concentric(" : "coincident(") + index(c->GetGeometry(0)) +
             "," + index(c->GetGeometry(1)) + ")";
    return out;
  }
};

TEST_F(SketchImport, CurvesBecomePointsCurvesUsesAndConstraintsByKind) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<HyGeCurve3d>()> make;
    std::string geometry;
    std::string constraints;
  };
  const HyGeVector3d z(0, 0, 1), x(1, 0, 0), y(0, 1, 0);
  // The cosine of 45 degrees, which as the middle weight makes the quadratic curve over these
  // three control points an exact quarter circle.
  const double w = std::sqrt(0.5);
  // Open curves add their end points first, then the curve, and a circle's centre last. The open
  // arc around (0,0,5) gives points 0 and 1, circle 2 and centre 3, hence coincident(0,2),
  // coincident(1,2) and concentric(3,2). A full turn has no end points, so the circle is 0 and its
  // centre 1. Stopping 0.5 short of the turn is still open and ends at (cos 0.5, -sin 0.5).
  const Case cases[] = {
      {"line", [] { return std::make_unique<HyGeLineSeg3d>(HyGePoint3d(0, 0, 0), HyGePoint3d(1, 0, 0)); },
       "P(0,0,0)u2 P(1,0,0)u2 L[0,1]", "coincident(0,2) coincident(1,2)"},
      {"open arc", [&] { return std::make_unique<HyGeCircArc3d>(HyGePoint3d(0, 0, 5), z, x, 1, 0, kPi / 2); },
       "P(1,0,5)u2 P(0,1,5)u2 C[0,1]@3 P(0,0,5)c2", "coincident(0,2) coincident(1,2) concentric(3,2)"},
      {"full circle", [&] { return std::make_unique<HyGeCircArc3d>(HyGePoint3d(), z, x, 1, 0, 2 * kPi); },
       "C[]@1 P(0,0,0)c0", "concentric(1,0)"},
      {"arc just short of a full turn",
       [&] { return std::make_unique<HyGeCircArc3d>(HyGePoint3d(), z, x, 1, 0, 2 * kPi - 0.5); },
       "P(1,0,0)u2 P(0.877583,-0.479426,0)u2 C[0,1]@3 P(0,0,0)c2",
       "coincident(0,2) coincident(1,2) concentric(3,2)"},
      {"open ellipse", [&] { return std::make_unique<HyGeEllipArc3d>(HyGePoint3d(), x, y, 2, 1, 0, kPi / 2); },
       "P(2,0,0)u2 P(0,1,0)u2 E[0,1]", "coincident(0,2) coincident(1,2)"},
      {"full ellipse", [&] { return std::make_unique<HyGeEllipArc3d>(HyGePoint3d(), x, y, 2, 1, 0, 2 * kPi); }, "E[]",
       ""},
      {"open NURBS",
       [] {
         // Degree 1 with two control points needs 2 + 1 + 1 = 4 knots. Unlike lines and arcs, the
         // spline gets no constraints to its end points.
         return std::make_unique<HyGeNurbCurve3d>(1, std::vector<double>{0, 0, 1, 1},
                                                  std::vector<HyGePoint3d>{{0, 0, 0}, {1, 1, 0}});
       },
       "P(0,0,0) P(1,1,0) S<0,1>", ""},
      {"rational NURBS quarter circle",
       [&] {
         // The weights bend the curve but do not move its ends, so the description looks like that
         // of any open spline.
         return std::make_unique<HyGeNurbCurve3d>(2, std::vector<double>{0, 0, 0, 1, 1, 1},
                                                  std::vector<HyGePoint3d>{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                                                  std::vector<double>{1, w, 1});
       },
       "P(1,0,0) P(0,1,0) S<0,1>", ""},
      {"closed NURBS",
       [] {
         // First and last control point coincide, so a single point is made and serves as both
         // start and end. It is also the only point in these cases that carries flags.
         return std::make_unique<HyGeNurbCurve3d>(2, std::vector<double>{0, 0, 0, 1, 1, 1},
                                                  std::vector<HyGePoint3d>{{0, 0, 0}, {1, 1, 0}, {0, 0, 0}});
       },
       "P(0,0,0)#40/10000 S<0,0>", ""},
      {"another kind", [] { return std::make_unique<OtherCurve>(); }, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A sketch of its own for each case, so the indices start at 0 again.
    NHeRef<KNxSketch3d> sketch = NewSketch();
    ASSERT_TRUE(sketch.HasTarget());
    std::unique_ptr<HyGeCurve3d> curve = c.make();
    // Only a raw pointer is handed over; the curve still belongs to the unique_ptr and is deleted
    // there.
    QLxVrnUtils::AddCurvesIntoSketch(doc, {curve.get()}, sketch, nullptr);
    EXPECT_EQ(Describe(sketch), c.geometry);
    EXPECT_EQ(Constraints(sketch), c.constraints);
  }
}

TEST_F(SketchImport, CurvesFollowEachOtherInCreationOrderAndStayTheCallers) {
  NHeRef<KNxSketch3d> sketch = NewSketch();
  HyGeLineSeg3d line({0, 0, 0}, {1, 0, 0});
  HyGeEllipArc3d ellipse({}, {1, 0, 0}, {0, 1, 0}, 2, 1, 0, 2 * kPi);
  // The null entry is skipped without using up an index. The closed ellipse adds no points, and
  // the repeated line gets new points 4 and 5 instead of sharing 0 and 1.
  QLxVrnUtils::AddCurvesIntoSketch(doc, {&line, nullptr, &ellipse, &line}, sketch, nullptr);
  EXPECT_EQ(Describe(sketch), "P(0,0,0)u2 P(1,0,0)u2 L[0,1] E[] P(0,0,0)u6 P(1,0,0)u6 L[4,5]");
  // The curves live on the stack, so the import must neither delete nor alter them.
  EXPECT_EQ(line.endPoint(), HyGePoint3d(1, 0, 0));
}

TEST_F(SketchImport, PointConstraintIsNotAddedTwice) {
  NHeRef<KNxSketch3d> sketch = NewSketch();
  HyGeCircArc3d arc({}, {0, 0, 1}, {1, 0, 0}, 1, 0, 1);
  HyGeLineSeg3d line({0, 0, 0}, {1, 0, 0});
  QLxVrnUtils::AddCurvesIntoSketch(doc, {&arc, &line}, sketch, nullptr);
  const KNxGeometries& g = sketch->GetGeometries();  // P P C P(centre) P P L
  const NHeRef<KNxPoint3> start(g[0]), centre(g[3]);
  const NHeRef<KNxCurve3> circle(g[2]), lineCurve(g[6]);
  struct Case {
    const char* name;
    NHeRef<KNxPoint3> point;
    NHeRef<KNxCurve3> curve;
    bool concentric;
    std::string added;  // empty: nothing
  };
  // The cases build on one another: the fourth adds a constraint that the fifth then finds. One
  // constraint between a point and a curve blocks a second one of either kind, so asking for the
  // other kind changes nothing.
  const Case cases[] = {
      {"coincidence known", start, circle, false, ""},
      {"concentric asked where a coincidence is known", start, circle, true, ""},
      {"coincidence asked where the concentric constraint is known", centre, circle, false, ""},
      {"another curve", start, lineCurve, false, "coincident(0,6)"},
      {"that one again", start, lineCurve, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken just before the call, so that a case states only what it adds to the constraints so
    // far.
    const std::string before = Constraints(sketch);
    QLxVrnUtils::AddSketch3dPointConstraints(c.point, c.curve, c.concentric);
    EXPECT_EQ(Constraints(sketch), c.added.empty() ? before : before + " " + c.added);
  }
}

TEST_F(SketchImport, LinePropertiesOnlyWhenGivenAndSomethingWasMade) {
  HVxLinePropertiesData properties{WLxColor(1, 0, 0, 1), 0.5};
  HyGeLineSeg3d line({0, 0, 0}, {1, 0, 0});
  OtherCurve other;
  struct Case {
    const char* name;
    HVxLinePropertiesData* properties;
    HyGeCurve3d* curve;
    std::vector<std::string> requests;
  };
  // The request covers everything the import made: for the line that is two points and the line
  // itself, hence geometries=3. The unknown curve makes nothing, so no request runs although
  // properties are given.
  const Case cases[] = {
      {"given, line made", &properties, &line, {"Execute HVxLinePropertiesRequest(geometries=3, weight=0.5, 0)"}},
      {"given, nothing made", &properties, &other, {}},
      {"not given", nullptr, &line, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NHeRef<KNxSketch3d> sketch = NewSketch();
    standin::ClearJournal();
    QLxVrnUtils::AddCurvesIntoSketch(doc, {c.curve}, sketch, c.properties);
    EXPECT_EQ(JournalLines({"Execute HVx"}), c.requests);
  }
  NHeRef<KNxSketch3d> sketch = NewSketch();
  standin::ClearJournal();
  // A lone point becomes one geometry without constraints, and the properties request covers just
  // that one.
  QLxVrnUtils::AddPointIntoSketch(doc, {1, 2, 3}, sketch, &properties);
  EXPECT_EQ(Describe(sketch), "P(1,2,3)");
  EXPECT_EQ(JournalLines({"Execute HVx"}),
            (std::vector<std::string>{"Execute HVxLinePropertiesRequest(geometries=1, weight=0.5, 0)"}));
}

TEST_F(SketchImport, SketchWithoutFragmentGetsNothing) {
  // Created directly in the segment, the sketch belongs to no fragment. Both imports must then
  // leave it empty and run no request at all.
  NHeRef<KNxSketch3d> loose(Segment()->Create<KNxSketch3d>(5u));
  HyGeLineSeg3d line({0, 0, 0}, {1, 0, 0});
  // Properties are passed so that the empty journal can't be put down to their absence.
  HVxLinePropertiesData properties;
  standin::ClearJournal();
  QLxVrnUtils::AddCurvesIntoSketch(doc, {&line}, loose, &properties);
  QLxVrnUtils::AddPointIntoSketch(doc, {1, 2, 3}, loose, &properties);
  EXPECT_TRUE(loose->GetGeometries().empty());
  EXPECT_TRUE(JournalLines({"Execute"}).empty());
}

// The one-call and piece-by-piece functions, with a request failing at each step.
class SketchImportCalls : public SketchImport {
 protected:
  std::size_t SketchesInBrowser() const {
    std::size_t count = 0;
    // A node counts when it can be referenced as a sketch; the bool adds 1 or 0.
    for (const NHeRef<KNxNode>& node : browser->GetBrowserNodes()) count += NHeRef<KNxSketch3d>(node).HasTarget();
    return count;
  }
  // Gives the first sketch in browser order, so it suits tests that expect exactly one; without a
  // sketch the reference is empty.
  NHeRef<KNxSketch3d> OnlySketch() const {
    for (const NHeRef<KNxNode>& node : browser->GetBrowserNodes())
      if (NHeRef<KNxSketch3d> sketch(node); sketch.HasTarget()) return sketch;
    return {};
  }
  std::size_t RegisteredSketches() const {
    const auto& list = QLxVrnUtils::GetCreateIFOHelper()->GetInfoList();
    // The helper keeps its list by part. A part without an entry counts as 0, the same as an entry
    // without sketches.
    auto it = list.find(doc->GetPart());
    return it == list.end() ? 0 : it->second.sketches.size();
  }
};

TEST_F(SketchImportCalls, CurvesIntoPart) {
  HyGeLineSeg3d line({0, 0, 0}, {1, 0, 0});
  struct Case {
    const char* name;
    const char* failing;
    bool empty;
    bool registerSketch;
    std::size_t sketches;
    std::size_t registered;
  };
  // Registration is separate from creation: without it the sketch is still made but the helper
  // does not know it. With no curves, no empty sketch is left behind.
  const Case cases[] = {
      {"registered", nullptr, false, true, 1, 1},
      {"not registered", nullptr, false, false, 1, 0},
      {"new sketch fails", "GVxNewSketch3dReq", false, true, 0, 0},
      {"no curves", nullptr, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both members are replaced together, because the counting functions read the browser for one
    // number and the document for the other.
    doc = standin::NewPartDoc();
    browser = doc->GetPart()->GetFragment();
    standin::ClearJournal();
    if (c.failing) standin::FailNext(c.failing);
    std::vector<HyGeCurve3d*> curves;
    if (!c.empty) curves.push_back(&line);
    QLxVrnUtils::AddCurvesIntoPart(doc, curves, c.registerSketch);
    EXPECT_EQ(SketchesInBrowser(), c.sketches);
    EXPECT_EQ(RegisteredSketches(), c.registered);
    if (c.sketches) {
      EXPECT_EQ(Describe(OnlySketch()), "P(0,0,0)u2 P(1,0,0)u2 L[0,1]");
      // One update for the whole import, whether or not the sketch is registered.
      EXPECT_EQ(JournalLines({"JPxSceneNode::Update"}).size(), 1u);
    }
  }
  KYxPartDoc* none = nullptr;
  QLxVrnUtils::AddCurvesIntoPart(none, {&line}, true);  // nothing to do, nothing to crash on
}

TEST_F(SketchImportCalls, PointDataIntoPart) {
  struct Case {
    const char* name;
    const char* failing;
    std::vector<HyGePoint3d> points;
    std::size_t sketches;
    std::string geometry;
    std::size_t pointsLeft;
  };
  // The list is emptied once a sketch exists, even if the import into it then fails. When the
  // sketch itself can't be made, the caller keeps the points. An empty list on return is therefore
  // no proof that the points arrived.
  const Case cases[] = {
      {"imported", nullptr, {{1, 0, 0}, {2, 0, 0}}, 1, "P(1,0,0) P(2,0,0)", 0},
      {"new sketch fails", "GVxNewSketch3dReq", {{1, 0, 0}}, 0, "", 1},
      {"import fails: the sketch stays, the list is emptied", "Import3DPointsReq", {{1, 0, 0}}, 1, "", 0},
      {"no points", nullptr, {}, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc = standin::NewPartDoc();
    browser = doc->GetPart()->GetFragment();
    if (c.failing) standin::FailNext(c.failing);
    // A copy, because the call empties the list it is given and the table is constant.
    std::vector<HyGePoint3d> points = c.points;
    QLxVrnUtils::AddPointDataIntoPart(doc, points);
    EXPECT_EQ(SketchesInBrowser(), c.sketches);
    if (c.sketches) {
      EXPECT_EQ(Describe(OnlySketch()), c.geometry);
    }
    EXPECT_EQ(points.size(), c.pointsLeft);
  }
}

TEST_F(SketchImportCalls, PieceByPiece) {
  // The failure applies to the next request only, so the first call gives an empty reference and
  // the same call right after it succeeds.
  standin::FailNext("GVxNewSketch3dReq");
  EXPECT_FALSE(QLxVrnUtils::CreateSketch(doc, L"Imported").HasTarget());
  NHeRef<KNxSketch3d> sketch = QLxVrnUtils::CreateSketch(doc, L"Imported");
  ASSERT_TRUE(sketch.HasTarget());
  // A count of 1 also shows that the failed attempt left no scene node behind.
  EXPECT_EQ(top->GetChildren().size(), 1u) << "its scene node sits under the active part node";
  HyGeLineSeg3d line({0, 0, 0}, {1, 0, 0});
  QLxVrnUtils::AddCurvesIntoSketch(doc, {&line}, sketch, nullptr);
  QLxVrnUtils::AddPointIntoSketch(doc, {5, 5, 5}, sketch, nullptr);
  // Cleared after the geometry is in, so that the counts below belong to FinalizeSketch alone.
  standin::ClearJournal();
  QLxVrnUtils::FinalizeSketch(doc, sketch, true, false);
  EXPECT_EQ(Describe(sketch), "P(0,0,0)u2 P(1,0,0)u2 L[0,1] P(5,5,5)");
  EXPECT_EQ(RegisteredSketches(), 1u);
  EXPECT_EQ(JournalLines({"JPxSceneNode::Update"}).size(), 1u);
  EXPECT_EQ(JournalLines({"Execute GVxShowHideRequest"}).size(), 1u);
  standin::ClearJournal();
  // With the two flags swapped no show/hide request runs, and the sketch registered by the first
  // call remains the only one in the list.
  QLxVrnUtils::FinalizeSketch(doc, sketch, false, true);
  EXPECT_TRUE(JournalLines({"Execute GVxShowHideRequest"}).empty());
  EXPECT_EQ(RegisteredSketches(), 1u) << "registered once";
}

TEST_F(SketchImportCalls, CreateSketchNamesTheSketchThroughTheRenameRequest) {
  struct Case {
    const char* name;
    std::wstring requested;
    const char* failing;
    std::size_t renames;
    std::wstring expectName;
  };
  // The count covers executed requests, so the failed rename gives 0, just as asking for no name
  // does. A failed rename is not a failed creation: the sketch is still returned.
  const Case cases[] = {
      {"a name renames the new sketch", L"Imported", nullptr, 1, L"Imported"},
      {"no name leaves the host's", L"", nullptr, 0, L""},
      {"a failed rename keeps the sketch with the host's name", L"Imported", "HVxRenameDesignNodeRequest", 0, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::ClearJournal();
    if (c.failing) standin::FailNext(c.failing);
    NHeRef<KNxSketch3d> sketch = QLxVrnUtils::CreateSketch(doc, c.requested);
    ASSERT_TRUE(sketch.HasTarget());
    if (c.expectName.empty()) {
      // Searching backwards from position 0 tests for the prefix only. The rest of the default
      // name is left open because all cases create their sketches in the same document.
      EXPECT_EQ(sketch->GetName().rfind(L"3D Sketch", 0), 0u) << "the host's default name";
    } else {
      EXPECT_EQ(sketch->GetName(), c.expectName);
    }
    EXPECT_EQ(JournalLines({"Execute HVxRenameDesignNodeRequest"}).size(), c.renames);
  }
}

TEST_F(SketchImportCalls, HelperWiresIntoSketchWithARequestFailingAtEachStep) {
  struct Case {
    const char* failing;
    bool answer;
    std::size_t sketches;  // made and registered
    std::size_t includes;
  };
  // A request refused at validation ends the same way as one that fails on execution. If the new
  // sketch fails, nothing is made. If the wires can't be included, the answer is also false, but
  // the sketch already made stays in the part and stays registered.
  const Case cases[] = {
      {nullptr, true, 1, 1},
      {"GVxNewSketch3dReq::ValidateInputs", false, 0, 0},
      {"GVxNewSketch3dReq", false, 0, 0},
      {"GVxIncludeWireBodiesReq::ValidateInputs", false, 1, 0},
      {"GVxIncludeWireBodiesReq", false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing ? c.failing : "none failing");
    // The helper is not tied to one document, so it is dropped to keep wires and sketches of the
    // previous case out of this one.
    QLxVrnUtils::DeleteCreateIFOHelper();
    doc = standin::NewPartDoc();
    browser = doc->GetPart()->GetFragment();
    // The wire has to be gathered first, since without wires the call succeeds and does nothing.
    ASSERT_TRUE(QLxVrnUtils::AddWireToIFOHelper(doc, standin::NewWire({{0, 0, 0}, {1, 0, 0}})));
    standin::ClearJournal();
    // Shown messages add up over the cases, so the check compares with the count before the call
    // instead of with zero.
    const std::size_t shownBefore = standin::ShownHostMessages().size();
    if (c.failing) standin::FailNext(c.failing);
    EXPECT_EQ(QLxVrnUtils::PromoteHelperWiresIntoSketch3d(doc), c.answer);
    EXPECT_EQ(SketchesInBrowser(), c.sketches);
    EXPECT_EQ(RegisteredSketches(), c.sketches);
    EXPECT_EQ(JournalLines({"Execute GVxIncludeWireBodiesReq(wires=1, 0)"}).size(), c.includes);
    EXPECT_EQ(standin::ShownHostMessages().size(), shownBefore) << "the failed request's messages are aborted";
  }
}

TEST_F(SketchImportCalls, HelperWiresGoIntoTheGatheredSketchOrNowhere) {
  KYxPartDoc* none = nullptr;
  // Only the null document is an error; a part with nothing gathered counts as done.
  EXPECT_FALSE(QLxVrnUtils::PromoteHelperWiresIntoSketch3d(none));
  EXPECT_TRUE(QLxVrnUtils::PromoteHelperWiresIntoSketch3d(doc)) << "no info for the part";
  // With a sketch registered by hand, the later call has one to reuse instead of making its own.
  NHeRef<KNxSketch3d> gathered = NewSketch();
  QLxVrnUtils::GetCreateIFOHelper()->AddSketch3d(doc->GetPart(), gathered);
  standin::ClearJournal();
  EXPECT_TRUE(QLxVrnUtils::PromoteHelperWiresIntoSketch3d(doc)) << "no wires";
  EXPECT_TRUE(JournalLines({"Execute"}).empty());
  ASSERT_TRUE(QLxVrnUtils::AddWireToIFOHelper(doc, standin::NewWire({{0, 0, 0}, {1, 0, 0}})));
  EXPECT_TRUE(QLxVrnUtils::PromoteHelperWiresIntoSketch3d(doc));
  // The complete list of executed requests holds just the include request, which proves that no
  // second sketch was asked for.
  EXPECT_EQ(JournalLines({"Execute"}), (std::vector<std::string>{"Execute GVxIncludeWireBodiesReq(wires=1, 0)"}));
  EXPECT_EQ(SketchesInBrowser(), 1u);
}

}  // namespace
