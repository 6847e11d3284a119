/*
 * Checks two sides of sketch geometry. The first test calls the Create functions of points, lines,
 * arcs, ellipses and splines with one argument missing at a time, and expects null instead of a
 * half-made object. The second fills a sketch with constraints and asks which of a given type
 * touch a given geometry.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/kn/KNxCircle3.h"
#include "platform/kn/KNxEllipse3.h"
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxLine3.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/kn/KNxSpline3.h"
#include "platform/kn/KNxCoincident3.h"
#include "platform/kn/KNxConcentric3.h"
#include "platform/nhe/NHeSegment.h"

namespace {

TEST(KNxSketchGeometry, CurveMadeWithAMissingPointOrPlaceYieldsNoObject) {
  NHeSegment segment;
  NHeRef<KNxFragment> fragment(segment.Create<KNxFragment>());
  NHeRef<KNxSketch3d> sketch(segment.Create<KNxSketch3d>(1u));
  // This one point serves as both start and end in the cases below, so equal end points are no
  // reason for a curve to be refused.
  NHeRef<KNxPoint3> p(KNxPoint3::Create(&segment, fragment, sketch, {}));
  // Stands for a missing point. It is a typed empty reference, which keeps the call on the
  // overload that takes end points.
  const NHeRef<KNxPoint3> none;
  const HyGeCircArc3d arc({}, {0, 0, 1}, {1, 0, 0}, 1, 0, 1);
  const HyGeEllipArc3d ellipse({}, {1, 0, 0}, {0, 1, 0}, 2, 1, 0, 1);
  const HyGeNurbCurve3d spline(1, {0, 0, 1, 1}, {{0, 0, 0}, {1, 0, 0}});
  struct Case {
    const char* name;
    // Each creation is wrapped in a function so that it runs inside the loop, under the trace that
    // names its case. The different curve pointers all convert to the common base returned here.
    std::function<KNxGeometry3*()> make;
    bool made;
  };
  const Case cases[] = {
      {"point", [&] { return KNxPoint3::Create(&segment, fragment, sketch, {}); }, true},
      {"point without fragment", [&] { return KNxPoint3::Create(&segment, {}, sketch, {}); }, false},
      {"point without segment", [&] { return KNxPoint3::Create(nullptr, fragment, sketch, {}); }, false},
      {"line", [&] { return KNxLine3::Create(&segment, fragment, p, p, sketch); }, true},
      {"line without start", [&] { return KNxLine3::Create(&segment, fragment, none, p, sketch); }, false},
      {"line without end", [&] { return KNxLine3::Create(&segment, fragment, p, none, sketch); }, false},
      {"open arc without end", [&] { return KNxCircle3::Create(&segment, fragment, arc, p, none, sketch, nullptr); }, false},
      {"closed arc", [&] { return KNxCircle3::Create(&segment, fragment, arc, sketch, nullptr); }, true},
      {"open ellipse", [&] { return KNxEllipse3::Create(&segment, fragment, ellipse, p, p, sketch, nullptr); }, true},
      {"open ellipse without start",
       [&] { return KNxEllipse3::Create(&segment, fragment, ellipse, none, p, sketch, nullptr); }, false},
      {"closed ellipse without fragment", [&] { return KNxEllipse3::Create(&segment, {}, ellipse, sketch, nullptr); }, false},
      {"spline", [&] { return KNxSpline3::Create(&segment, fragment, spline, p, p, sketch, nullptr); }, true},
      {"spline without end", [&] { return KNxSpline3::Create(&segment, fragment, spline, p, none, sketch, nullptr); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KNxGeometry3* made = c.make();
    EXPECT_EQ(made != nullptr, c.made);
    if (made) {
      // A made curve must also know the sketch it was given, whichever Create function it came
      // from.
      EXPECT_EQ(made->GetSketch3d(), sketch);
    }
  }
}

TEST(KNxSketch3d, ConstraintQueryAnswersTheKindOnTheGeometryInOrder) {
  NHeSegment segment;
  NHeRef<KNxFragment> fragment(segment.Create<KNxFragment>());
  auto* sketch = segment.Create<KNxSketch3d>(1u);
  NHeRef<KNxGeometry3> point(segment.Create<KNxGeometry3>(fragment, NHeRef<KNxSketch3d>(sketch)));
  NHeRef<KNxGeometry3> other(segment.Create<KNxGeometry3>(fragment, NHeRef<KNxSketch3d>(sketch)));
  NHeRef<KNxGeometry3> curve(segment.Create<KNxGeometry3>(fragment, NHeRef<KNxSketch3d>(sketch)));
  // The point is in two constraints and the curve in three, with one more constraint on another
  // geometry, so the queries below must filter by geometry as well as by type.
  auto* coincident = segment.Create<KNxCoincident3>(fragment, point, curve);
  auto* concentric = segment.Create<KNxConcentric3>(fragment, point, curve);
  auto* elsewhere = segment.Create<KNxCoincident3>(fragment, other, curve);
  // The casts give the list one element type, which the loop needs. The order here is the order
  // the answers must keep.
  for (KNxConstraint3* c : {static_cast<KNxConstraint3*>(coincident), static_cast<KNxConstraint3*>(concentric),
                            static_cast<KNxConstraint3*>(elsewhere)})
    sketch->AddConstraint(NHeRef<KNxConstraint3>(c));
  using Refs = std::vector<NHeRef<KNxConstraint3>>;
  // Asking for the coincident type also answers the concentric constraint, so the match includes
  // derived types. Asking for the concentric type, below, answers just the one.
  EXPECT_EQ(sketch->GetConstraintsOf<KNxCoincident3>(point),
            (Refs{NHeRef<KNxConstraint3>(coincident), NHeRef<KNxConstraint3>(concentric)}));
  EXPECT_EQ(sketch->GetConstraintsOf<KNxConcentric3>(point), (Refs{NHeRef<KNxConstraint3>(concentric)}));
  // The curve is the second geometry of each constraint, so a match on either place counts: two
  // coincident and one concentric make 3.
  EXPECT_EQ(sketch->GetConstraintsOf<KNxCoincident3>(curve).size(), 3u);
  // An empty reference matches nothing and gives an empty list.
  EXPECT_TRUE(sketch->GetConstraintsOf<KNxCoincident3>(NHeRef<KNxGeometry3>()).empty());
}

}  // namespace
