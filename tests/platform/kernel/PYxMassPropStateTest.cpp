/*
 * Compares areas, volumes, centroids and boxes of simple bodies with closed formulas, and curve
 * lengths with known values. Each case builds its body through a function called inside the loop,
 * so a failure while building is reported under the case's name. After the table, a null body and
 * a requested failure have to leave the result state empty.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/hyge/HyGeEllipArc2d.h"
#include "platform/hyge/HyGeNurbCurve3d.h"
#include "platform/kernel/PYxBodyCopy.h"
#include "platform/kernel/PYxEntityBox.h"
#include "platform/kernel/PYxMassPropState.h"
#include "tests/platform/kernel/KernelFixture.h"

namespace {

using MassProperties = KernelTest;
constexpr double kPi = std::numbers::pi;
constexpr double kNear = 1e-9;

// A quarter turn about x (z goes to -y, y to z), then a shift of 4 along x.
HyGeMatrix3d tilt() {
  // Sets just the entries that differ from the identity, so it relies on a new matrix being the
  // identity. The point 0 0 2 becomes 4 -2 0.
  HyGeMatrix3d m;
  m(1, 1) = 0;
  m(1, 2) = -1;
  m(2, 1) = 1;
  m(2, 2) = 0;
  m(0, 3) = 4;
  return m;
}

TEST_F(MassProperties, AreaVolumeCentroidAndBoxFromTheGeometry) {
  struct Case {
    const char* name;
    std::function<PYxBODY()> make;
    double area, volume;
    HyGePoint3d centroid, low, high;
  };
  // The block has sides 2, 3 and 4, hence face areas 6, 8 and 12 and volume 24. The tilted
  // cylinder's height 0 to 2 along z becomes y from 0 down to -2, so its middle 0 0 1 lands at 4
  // -1 0. The strip lies in a plane through the origin, where position and normal are
  // perpendicular, so its flux is 0.
  const Case cases[] = {
      {"a block", [] { return standin::NewBlock({1, 2, 3}, {3, 5, 7}); }, 2 * (6 + 8 + 12), 24, {2, 3.5, 5},
       {1, 2, 3}, {3, 5, 7}},
      {"a cylinder", [] { return standin::NewCylinder({1, 1, 0}, 2, 3); }, 2 * kPi * 2 * 3 + 2 * kPi * 4, kPi * 12,
       {1, 1, 1.5}, {-1, -1, 0}, {3, 3, 3}},
      {"a tilted cylinder",
       [] {
         PYxBODY body = standin::NewCylinder({0, 0, 0}, 1, 2);
         // An ASSERT returns without a value and does not compile in a function that returns a
         // body, so EXPECT is used here.
         EXPECT_TRUE(pyx::transform_body(body, tilt()).IsSuccess());
         return body;
       },
       6 * kPi, 2 * kPi, {4, -1, 0}, {3, -2, -1}, {5, 0, 1}},
      {"an open sheet: its area, and the flux of a plane through the origin",
       [] { return standin::NewStrip(3); }, 3, 0, {}, {0, 0, 0}, {3, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PYxBODY body = c.make();
    PYxMassPropState state;
    const PYxMassPropRequestor request(1, 0.01, 0.01, false, 1.0, 1, 0.0, 1, 0.0, true, 1);
    ASSERT_TRUE(state.Calculate(body, state.GetDensity(), request));
    EXPECT_NEAR(state.GetSurfaceArea(), c.area, kNear);
    EXPECT_NEAR(state.GetVolume(), c.volume, kNear);
    EXPECT_TRUE(state.GetCentroid().isEqualTo(c.centroid, HyGeTol{kNear, kNear}));
    const HyGeBox3d box = pyx::get_entity_box(PYxENTITY(body));
    EXPECT_TRUE(box.minPoint().isEqualTo(c.low, HyGeTol{kNear, kNear}));
    EXPECT_TRUE(box.maxPoint().isEqualTo(c.high, HyGeTol{kNear, kNear}));
  }
  EXPECT_TRUE(pyx::get_entity_box(PYxENTITY()).isEmpty());
  PYxMassPropState state;
  const PYxMassPropRequestor request(32, 0.01, 0.01, false, 1.0, 1, 0.0, 1, 0.0, true, 1);
  EXPECT_FALSE(state.Calculate(PYxBODY(), 1.0, request));
  standin::FailNext("PYxMassPropState::Calculate");
  EXPECT_FALSE(state.Calculate(standin::NewBlock({0, 0, 0}, {1, 1, 1}), 1.0, request));
  // Adding the state to itself would double anything a failed calculation had left in it; only an
  // empty state still gives 0.
  state += state;
  EXPECT_EQ(state.GetVolume(), 0.0) << "failed calculations leave the state empty";
}

TEST_F(MassProperties, CurveLengths) {
  const double w = std::sqrt(0.5);
  // The middle weight is the cosine of 45 degrees, which makes this quadratic curve an exact
  // circular arc of radius 1, with length pi / 2.
  const HyGeNurbCurve3d quarter(2, {0, 0, 0, 1, 1, 1}, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, w, 1});
  const HyGeEllipArc2d ellipse({0, 0}, {1, 0}, 2.0, 1.0, 0.0, 2 * kPi);
  struct Case {
    const char* name;
    double length, expect;
  };
  // Length carries no sign, so bounds from 1 to 0 give the same value as from 0 to 1. The ellipse
  // with half axes 2 and 1 is symmetric, so the span from 0 to pi is half its perimeter.
  const Case cases[] = {
      {"a rational quarter circle", quarter.length(quarter.startParam(), quarter.endParam(), 1e-10), kPi / 2},
      {"reversed bounds", quarter.length(1, 0, 1e-10), kPi / 2},
      {"half an ellipse", ellipse.length(0, kPi, 1e-10), 9.688448220547675 / 2},
      {"no span", ellipse.length(1, 1, 1e-10), 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.length, c.expect, 1e-8);
  }
}

}  // namespace
