#pragma once
// Test controls of the kernel stand-in (platform/kernel): builders of bodies
// with real topology and geometry, damage for the entity check, and the reset
// of the scratch partitions.
//  1. Build: NewBlock, NewCylinder, NewTorusFace, NewWire, each into a
//     partition (the kernel's scratch partition when null).
//  2. Damage a body (Damage) to give the entity check something to find.
//  3. Run the library; make kernel calls fail by name ("pyx::copy_body",
//     "pyx::transform_body", "pyx::save", "pyx::FixTorusLoopOrientation",
//     "pyx::file_open", "PYxCheckEntity") and read their journal lines.
// standin::Reset() empties both scratch partitions (their bodies are deleted);
// tags keep counting.
#include <vector>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/kernel/PYxPartition.h"
#include "platform/kernel/PYxTypes.h"

namespace standin {

// An axis-parallel box: 6 plane faces (order -z, +z, -y, +y, -x, +x), 12 line
// edges, 8 vertices; every loop counter-clockwise seen from outside.
PYxBODY NewBlock(const HyGePoint3d& low, const HyGePoint3d& high, PYxPartition* partition = nullptr);
// A cylinder along +z from the base centre: the bottom plane, the top plane and
// the side (a cylinder face with two loops); two circle edges, one vertex
// each, at angle 0.
PYxBODY NewCylinder(const HyGePoint3d& baseCentre, double radius, double height, PYxPartition* partition = nullptr);
// A sheet body of one torus face about the z axis through the origin, bounded
// by the four arcs u = u0, u1 and v = v0, v1 (radians). With alongFace the loop
// runs counter-clockwise in (u, v), as the face wants; otherwise against it.
PYxBODY NewTorusFace(double majorRadius, double minorRadius, double u0, double u1, double v0, double v1,
                     bool alongFace, PYxPartition* partition = nullptr);
// A sheet body of `faces` unit squares in a row along +x in the plane z = 0,
// each facing +z; neighbours share an edge (3 faces + 1 edges, 2 faces + 2
// vertices). Made in time linear in its size, for bodies of 100,000 faces.
PYxBODY NewStrip(int faces, PYxPartition* partition = nullptr);
// A wire body: line edges through the points in order (an open chain).
PYxBODY NewWire(const std::vector<HyGePoint3d>& points, PYxPartition* partition = nullptr);

// Damage to the first face of a body (on its first loop and coedge):
//  kRemovedCoedge  the coedge is taken out of its ring (the ring stays open
//                  where it was) and its partner forgets it;
//  kDetachedEdge   the coedge loses its edge;
//  kDroppedPartner the coedge forgets its partner (which still names it);
//  kMovedVertex    the coedge's edge ends at a new vertex moved off the old;
//  kStrippedLoops  the face loses its loops.
enum class KernelDamage { kRemovedCoedge, kDetachedEdge, kDroppedPartner, kMovedVertex, kStrippedLoops };
void Damage(const PYxBODY& body, KernelDamage damage);

}  // namespace standin

// The request of the last mass-property calculation (PYxMassPropState::Calculate);
// none until one ran, and again after Reset.
#include <optional>

#include "platform/kernel/PYxMassPropRequestor.h"
namespace standin {
std::optional<PYxMassPropRequestor> LastMassPropRequest();
}  // namespace standin
