#pragma once
// The kernel's geometry values: the surface of a face, the curve of an edge.
// Plain values with public fields, evaluated here and moved by a transform.
//
// Surface frames: origin, axis (unit; a plane's normal, the axis of a cylinder,
// cone or torus) and a unit x axis at right angles to it; y = axis x xAxis.
//  plane     the points origin + a xAxis + b y;
//  cylinder  radius;
//  cone      radius at the origin and the half angle (radians);
//  torus     radius (major, centre to tube centre) and minorRadius; a point's
//            angles are u around the axis from xAxis and v around the tube from
//            the outward direction towards the axis.
// Curves:
//  line      origin + t direction (unit when built; a transform keeps t, so
//            a scaling transform leaves it longer or shorter);
//  circle    origin + radius (cos t xAxis + sin t (direction x xAxis)), with
//            direction the unit normal of its plane; an arc is a range of t;
//  other     a polyline through points, t from 0 to points.size() - 1.
#include <vector>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/kernel/PYxTransf.h"

namespace pyx {

enum class SurfaceKind { kPlane, kCylinder, kCone, kTorus };
enum class CurveKind { kLine, kCircle, kOther };

struct SURFACE {
  SurfaceKind kind = SurfaceKind::kPlane;
  HyGePoint3d origin;
  HyGeVector3d axis{0, 0, 1};
  HyGeVector3d xAxis{1, 0, 0};
  double radius = 0.0;
  double minorRadius = 0.0;
  double halfAngle = 0.0;

  HyGeVector3d yAxis() const { return axis.crossProduct(xAxis); }
  // The torus angles (u, v) of a point, each in (-pi, pi].
  void TorusAngles(const HyGePoint3d& point, double& u, double& v) const;
};

struct CURVE {
  CurveKind kind = CurveKind::kLine;
  HyGePoint3d origin;
  HyGeVector3d direction{1, 0, 0};
  HyGeVector3d xAxis{1, 0, 0};
  double radius = 0.0;
  std::vector<HyGePoint3d> points;

  HyGePoint3d Eval(double t) const;
};

// Moves a point, a direction (renormalised) and the geometry. A radius scales
// with the length the transform gives the frame's x axis. Under a mirror a
// circle's normal is turned round as well, so that each parameter still gives
// the mirror image of its old point.
HyGePoint3d transform_point(const HyGePoint3d& point, const transf& transform);
HyGeVector3d transform_vector(const HyGeVector3d& vector, const transf& transform);
void transform_surface(SURFACE& surface, const transf& transform);
void transform_curve(CURVE& curve, const transf& transform);
// True when the transform mirrors (its 3 x 3 part has a negative determinant).
bool is_mirror(const transf& transform);

}  // namespace pyx
