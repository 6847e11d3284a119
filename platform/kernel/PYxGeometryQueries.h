#pragma once
// Questions about the geometry under faces and edges, answered from their
// surfaces and curves. Null handles answer false.
//  - get_resabs(): the kernel's length tolerance (1e-6): lengths below it are 0.
//  - is_PlanarFace, is_CylindricalFace, is_ConicalFace, is_ToroidalFace: the
//    kind of the face's surface; is_CircularEdge: a circle or arc curve.
//  - plane_normal(face, normal): a planar face's normal, turned round for a
//    reversed face.
//  - get_face_axis(face, root, direction): the axis of a cylinder, cone or
//    torus face (a point on it and its unit direction).
#include "platform/hyge/HyGeVector3d.h"
#include "platform/kernel/PYxTypes.h"

namespace pyx {

inline constexpr double get_resabs() { return 1e-6; }

bool is_PlanarFace(const PYxFACE& face);
bool is_CylindricalFace(const PYxFACE& face);
bool is_ConicalFace(const PYxFACE& face);
bool is_ToroidalFace(const PYxFACE& face);
bool is_CircularEdge(const PYxEDGE& edge);
bool plane_normal(const PYxFACE& face, HyGeVector3d& normal);
bool get_face_axis(const PYxFACE& face, HyGePoint3d& root, HyGeVector3d& direction);

}  // namespace pyx
