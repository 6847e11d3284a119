/*
 * Evaluates curves and torus angles and applies transforms to surfaces and curves in place. Points
 * and axes go through transform_vector, whose result keeps the length the matrix gives it; scaleOf
 * relies on that length to scale radii, and axes that must stay unit are normalised by the caller.
 * Curve parameters keep their meaning across a transform, so an edge's range need not change.
 */
#include "platform/kernel/PYxGeometry.h"

#include <cmath>

namespace pyx {

void SURFACE::TorusAngles(const HyGePoint3d& point, double& u, double& v) const {
  HyGeVector3d local = point - origin;
  double x = local.dotProduct(xAxis), y = local.dotProduct(yAxis()), z = local.dotProduct(axis);
  u = std::atan2(y, x);
  // The tube angle is taken from the tube's centre circle: with radius 10 in the default frame,
  // (10, 0, 2) gives atan2(2, 0) = pi/2 and (8, 0, 0) gives atan2(0, -2) = pi.
  v = std::atan2(z, std::sqrt(x * x + y * y) - radius);
}

HyGePoint3d CURVE::Eval(double t) const {
  switch (kind) {
    case CurveKind::kLine: return origin + direction * t;
    case CurveKind::kCircle:
      return origin + (xAxis * std::cos(t) + direction.crossProduct(xAxis) * std::sin(t)) * radius;
    case CurveKind::kOther: {
      if (points.empty()) return origin;
      if (t <= 0) return points.front();
      auto last = static_cast<double>(points.size() - 1);
      // Past this test index + 1 is a valid point: with three points, t = 1.25 lies a quarter of
      // the way from points[1] to points[2].
      if (t >= last) return points.back();
      auto index = static_cast<std::size_t>(t);
      double fraction = t - static_cast<double>(index);
      return points[index] + (points[index + 1] - points[index]) * fraction;
    }
  }
  return origin;
}

HyGeVector3d transform_vector(const HyGeVector3d& vector, const transf& m) {
  double in[3] = {vector.x, vector.y, vector.z}, out[3] = {0, 0, 0};
  // Vectors multiply from the left, so row i of affine is the image of axis i.
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) out[column] += in[row] * m.affine[row][column];
  return {out[0], out[1], out[2]};
}

HyGePoint3d transform_point(const HyGePoint3d& point, const transf& m) {
  HyGeVector3d moved = transform_vector(point.asVector(), m);
  return {moved.x + m.translation[0], moved.y + m.translation[1], moved.z + m.translation[2]};
}

namespace {

double scaleOf(const HyGeVector3d& unit, const transf& m) { return transform_vector(unit, m).length(); }

}  // namespace

bool is_mirror(const transf& m) {
  const auto& a = m.affine;
  double determinant = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                       a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  return determinant < 0;
}

void transform_surface(SURFACE& surface, const transf& m) {
  // Measured on the old x axis, before it is replaced below.
  double scale = scaleOf(surface.xAxis, m);
  surface.origin = transform_point(surface.origin, m);
  surface.axis = transform_vector(surface.axis, m).normal();
  surface.xAxis = transform_vector(surface.xAxis, m).normal();
  surface.radius *= scale;
  surface.minorRadius *= scale;
}

void transform_curve(CURVE& curve, const transf& m) {
  double scale = scaleOf(curve.xAxis, m);
  curve.origin = transform_point(curve.origin, m);
  if (curve.kind == CurveKind::kLine) {
    // Keep the parameter: t moves the same distance along the moved line.
    curve.direction = transform_vector(curve.direction, m);
  } else {
    // Mirroring x takes xAxis (1, 0, 0) to (-1, 0, 0); with the normal turned to (0, 0, -1) their
    // cross product stays (0, 1, 0), so t = pi/2 still gives the mirrored point.
    curve.direction = transform_vector(curve.direction, m).normal() * (is_mirror(m) ? -1.0 : 1.0);
  }
  curve.xAxis = transform_vector(curve.xAxis, m).normal();
  curve.radius *= scale;
  for (HyGePoint3d& point : curve.points) point = transform_point(point, m);
}

}  // namespace pyx
