/*
 * Answers questions about a face's surface or an edge's curve from its stored kind; a null handle
 * gives false and leaves the outputs as they were.
 */
#include "platform/kernel/PYxGeometryQueries.h"

namespace pyx {
namespace {

bool surfaceIs(const PYxFACE& face, SurfaceKind kind) { return face && face->surface.kind == kind; }

}  // namespace

bool is_PlanarFace(const PYxFACE& face) { return surfaceIs(face, SurfaceKind::kPlane); }
bool is_CylindricalFace(const PYxFACE& face) { return surfaceIs(face, SurfaceKind::kCylinder); }
bool is_ConicalFace(const PYxFACE& face) { return surfaceIs(face, SurfaceKind::kCone); }
bool is_ToroidalFace(const PYxFACE& face) { return surfaceIs(face, SurfaceKind::kTorus); }
bool is_CircularEdge(const PYxEDGE& edge) { return edge && edge->curve.kind == CurveKind::kCircle; }

bool plane_normal(const PYxFACE& face, HyGeVector3d& normal) {
  if (!is_PlanarFace(face)) return false;
  // A reversed face points against its surface axis: (0, 0, 1) is returned as (0, 0, -1).
  normal = face->reversed ? face->surface.axis * -1.0 : face->surface.axis;
  return true;
}

bool get_face_axis(const PYxFACE& face, HyGePoint3d& root, HyGeVector3d& direction) {
  if (!face || face->surface.kind == SurfaceKind::kPlane) return false;
  root = face->surface.origin;
  // The axis is the surface's own; reversed does not turn it.
  direction = face->surface.axis;
  return true;
}

}  // namespace pyx
