/*
 * Checks curves in space and in the plane against ends worked out by hand, along with their kind
 * and whether they are closed. A table drives the 3d cases: each entry builds its curve on demand
 * and a single loop asks every curve the same questions. The plane curves repeat a few of these,
 * and a last test pins down how a matrix maps a point and in which order a product applies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "platform/hyge/HyGeCircArc2d.h"
#include "platform/hyge/HyGeCircArc3d.h"
#include "platform/hyge/HyGeEllipArc2d.h"
#include "platform/hyge/HyGeEllipArc3d.h"
#include "platform/hyge/HyGeLineSeg3d.h"
#include "platform/hyge/HyGeNurbCurve2d.h"
#include "platform/hyge/HyGeNurbCurve3d.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Ends are compared by distance, since sines and cosines are rounded: the cosine of kPi / 2 is not
// exactly 0.
void ExpectNear(const HyGePoint3d& got, const HyGePoint3d& want) {
  EXPECT_LT(got.distanceTo(want), 1e-9) << "(" << got.x << "," << got.y << "," << got.z << ")";
}

TEST(HyGeCurve3d, KindEndsAndClosednessAreComputed) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<HyGeCurve3d>()> make;
    int kind;
    HyGePoint3d start, end;
    bool closed;
  };
  const HyGeVector3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  // The cosine of 45 degrees: as the middle weight of a quadratic over a right-angled corner it
  // makes the curve an exact quarter circle.
  const double w = std::sqrt(0.5);
  // Arcs turn from the reference direction round the normal. With z and y, a quarter turn leads to
  // z x y = (-1, 0, 0), so radius 2 about (0, 0, 1) runs from (0, 2, 1) to (-2, 0, 1). The full
  // circle starts at angle 1, as closedness must not depend on starting at 0, and the arc 0.001
  // short of a turn must still count as open.
  const Case cases[] = {
      {"line", [] { return std::make_unique<HyGeLineSeg3d>(HyGePoint3d(1, 2, 3), HyGePoint3d(4, 5, 6)); },
       HyGe::kLineSeg3d, {1, 2, 3}, {4, 5, 6}, false},
      {"degenerate line", [] { return std::make_unique<HyGeLineSeg3d>(HyGePoint3d(1, 2, 3), HyGePoint3d(1, 2, 3)); },
       HyGe::kLineSeg3d, {1, 2, 3}, {1, 2, 3}, true},
      {"quarter arc about z from y",
       [&] { return std::make_unique<HyGeCircArc3d>(HyGePoint3d(0, 0, 1), z, y, 2, 0, kPi / 2); },
       HyGe::kCircArc3d, {0, 2, 1}, {-2, 0, 1}, false},
      {"full circle", [&] { return std::make_unique<HyGeCircArc3d>(HyGePoint3d(), z, x, 1, 1, 1 + 2 * kPi); },
       HyGe::kCircArc3d, {std::cos(1), std::sin(1), 0}, {std::cos(1), std::sin(1), 0}, true},
      {"arc short of a turn", [&] { return std::make_unique<HyGeCircArc3d>(HyGePoint3d(), z, x, 1, 0, 2 * kPi - 1e-3); },
       HyGe::kCircArc3d, {1, 0, 0}, {std::cos(-1e-3), std::sin(-1e-3), 0}, false},
      {"half ellipse", [&] { return std::make_unique<HyGeEllipArc3d>(HyGePoint3d(), x, y, 3, 1, 0, kPi); },
       HyGe::kEllipArc3d, {3, 0, 0}, {-3, 0, 0}, false},
      {"full ellipse", [&] { return std::make_unique<HyGeEllipArc3d>(HyGePoint3d(), x, y, 3, 1, kPi / 2, 2.5 * kPi); },
       HyGe::kEllipArc3d, {0, 1, 0}, {0, 1, 0}, true},
      {"clamped cubic",
       [] {
         // The end knots are repeated degree + 1 = 4 times, which makes the curve start and end on
         // its outer control points.
         return std::make_unique<HyGeNurbCurve3d>(3, std::vector<double>{0, 0, 0, 0, 1, 1, 1, 1},
                                                  std::vector<HyGePoint3d>{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}});
       },
       HyGe::kNurbCurve3d, {0, 0, 0}, {4, 0, 0}, false},
      {"unclamped quadratic, ends inside the hull",
       [] {
         // No knot is repeated, so the curve runs only from knot 2 to knot 3. There it passes the
         // midpoints of the control polygon's legs: (0 + 2) / 2 = 1 and (2 + 4) / 2 = 3.
         return std::make_unique<HyGeNurbCurve3d>(2, std::vector<double>{0, 1, 2, 3, 4, 5},
                                                  std::vector<HyGePoint3d>{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
       },
       HyGe::kNurbCurve3d, {1, 0, 0}, {3, 0, 0}, false},
      {"rational quarter circle",
       [&] {
         return std::make_unique<HyGeNurbCurve3d>(2, std::vector<double>{0, 0, 0, 1, 1, 1},
                                                  std::vector<HyGePoint3d>{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                                                  std::vector<double>{1, w, 1});
       },
       HyGe::kNurbCurve3d, {1, 0, 0}, {0, 1, 0}, false},
      {"closed loop",
       [] {
         // Degree 1 makes this a polyline, and it closes because its first and last points
         // coincide.
         return std::make_unique<HyGeNurbCurve3d>(1, std::vector<double>{0, 0, 1, 2, 2},
                                                  std::vector<HyGePoint3d>{{0, 0, 0}, {1, 1, 0}, {0, 0, 0}});
       },
       HyGe::kNurbCurve3d, {0, 0, 0}, {0, 0, 0}, true},
      {"knots not fitting the points",
       [] { return std::make_unique<HyGeNurbCurve3d>(1, std::vector<double>{0, 1}, std::vector<HyGePoint3d>{{5, 0, 0}, {6, 0, 0}}); },
       HyGe::kNurbCurve3d, {5, 0, 0}, {5, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<HyGeCurve3d> curve = c.make();
    // Each curve must own up to its own kind and deny the other three.
    for (int kind : {HyGe::kCircArc3d, HyGe::kEllipArc3d, HyGe::kLineSeg3d, HyGe::kNurbCurve3d})
      EXPECT_EQ(curve->isKindOf(kind), kind == c.kind) << kind;
    // For the knots that do not fit, two points of degree 1 would need 2 + 1 + 1 = 4 knots but
    // have 2. Both ends then come out as the first point, and so the curve counts as closed.
    ExpectNear(curve->startPoint(), c.start);
    ExpectNear(curve->endPoint(), c.end);
    EXPECT_EQ(curve->isClosed(), c.closed);
  }
}

TEST(HyGeNurbCurve3d, RationalCurveStaysOnItsCircle) {
  const double w = std::sqrt(0.5);
  const HyGeNurbCurve3d quarter(2, {0, 0, 0, 1, 1, 1}, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, w, 1});
  // The weights matter inside the range, not at its ends: without them the point at 0.5 would be
  // (0.75, 0.75), at a distance of about 1.06 instead of 1.
  for (double u : {0.1, 0.25, 0.5, 0.9}) {
    SCOPED_TRACE(u);
    EXPECT_NEAR(quarter.evalPoint(u).asVector().length(), 1.0, 1e-12);
  }
}

TEST(HyGeCurve2d, TwinsComputeTheirEndsAsIn3d) {
  const HyGeCircArc2d arc({1, 1}, 2, {1, 0}, 0, kPi / 2);
  // A quarter turn from (1, 0) points to (0, 1), so the arc ends at (1, 1) + 2 * (0, 1) = (1, 3).
  EXPECT_LT(arc.endPoint().distanceTo({1, 3}), 1e-12);
  EXPECT_FALSE(arc.isClosed());
  EXPECT_TRUE(HyGeCircArc2d({0, 0}, 1, {1, 0}, 0, 2 * kPi).isClosed());
  // Only the major direction is given. The minor one is that direction turned a quarter
  // counter-clockwise, here (-1, 0), where the ellipse ends with radius 1.
  const HyGeEllipArc2d ellipse({0, 0}, {0, 1}, 3, 1, 0, kPi / 2);
  EXPECT_LT(ellipse.startPoint().distanceTo({0, 3}), 1e-12);
  EXPECT_LT(ellipse.endPoint().distanceTo({-1, 0}), 1e-12);
  const HyGeNurbCurve2d spline(1, {0, 0, 1, 1}, {{0, 0}, {2, 4}});
  EXPECT_EQ(spline.evalPoint(0.5), HyGePoint2d(1, 2));
  EXPECT_FALSE(spline.isClosed());
}

TEST(HyGePoint3d, TransformByMapsThroughTheMatrix) {
  HyGeMatrix3d m = HyGeMatrix3d::translation(1, 2, 3);
  m(0, 0) = 0;
  m(0, 1) = -1;
  m(1, 0) = 1;
  m(1, 1) = 0;  // a quarter turn about z, then the shift
  HyGePoint3d p(1, 0, 5);
  // The rows give x = -0 + 1, y = 1 + 2 and z = 5 + 3.
  EXPECT_EQ(p.transformBy(m), HyGePoint3d(1, 3, 8));
  // The right factor applies first, so the shift adds to the one in m: 1 + 1 = 2. In the other
  // order m would turn the shift away from x and the entry would stay 1.
  EXPECT_EQ((HyGeMatrix3d::translation(1, 0, 0) * m)(0, 3), 2.0);
}

}  // namespace
