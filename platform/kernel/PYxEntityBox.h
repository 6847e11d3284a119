#pragma once
// The axis-aligned box of a kernel entity's geometry: a body's vertices and
// edges (circle edges by their true extent, polylines by their points), an
// edge's or a vertex's own. Empty (HyGeBox3d's empty box) for a null handle or
// an entity without geometry.
#include "platform/hyge/HyGeBox3d.h"
#include "platform/kernel/PYxTypes.h"

namespace pyx {
HyGeBox3d get_entity_box(const PYxENTITY& entity);
}  // namespace pyx
