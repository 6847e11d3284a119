#pragma once
// Repair of torus faces whose loops run against their face.
// pyx::FixTorusLoopOrientation(bodies, tolerance) measures each loop of every
// torus face as a polygon in the surface's two angles (u around the axis, v
// around the tube; samples along each coedge, unwrapped): seen against the
// face's normal, the loop of largest area runs counter-clockwise (positive
// signed area), every other loop clockwise. A loop of the wrong sign whose
// area is larger than the tolerance is reversed (its ring turned round, each
// coedge's sense flipped); one within the tolerance is left alone. True when
// some loop was reversed; false otherwise and when a test asks
// ("pyx::FixTorusLoopOrientation"). Journals
// "pyx::FixTorusLoopOrientation <bodies> bodies, <loops> reversed".
#include <vector>

#include "platform/kernel/PYxTypes.h"

namespace pyx {

bool FixTorusLoopOrientation(const std::vector<PYxBODY>& bodies, double tolerance);
// The signed area of a loop of a torus face as above; 0 for a loop without
// coedges or of another surface.
double torus_loop_area(const FACE& face, const LOOP& loop);

}  // namespace pyx
