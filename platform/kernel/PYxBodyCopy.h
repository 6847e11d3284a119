#pragma once
// Copying and moving whole bodies.
//  - copy_body(from, to, partition, copyAttributes, copyGeometry): a deep copy
//    of from's topology, geometry and attributes into a new body of
//    `partition`, written to `to`. Every entity of the copy is new (new tags);
//    the links between them match the original's, damage included. The two
//    flags are the interface's; this kernel always copies both. Fails (to
//    untouched) without a partition, with an empty or non-body from, or when a
//    test asks ("pyx::copy_body").
//  - transform_body(body, transform): moves every vertex point, edge curve and
//    face surface of the body; the host matrix form converts with make_transf.
//    A transform that mirrors (negative determinant) also turns every loop
//    round, so loops still run counter-clockwise seen against their faces.
//    Fails on an empty body or when a test asks ("pyx::transform_body").
// Both journal "pyx::copy_body <from tag> -> <to tag> in <partition>" and
// "pyx::transform_body <tag>".
#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/kernel/PYxPartition.h"
#include "platform/kernel/PYxTransf.h"
#include "platform/kernel/PYxTypes.h"
#include "platform/zox/ZOxResult.h"

namespace pyx {

ZOxResult copy_body(const PYxBODY& from, PYxBODY& to, PYxPartition* partition, bool copyAttributes,
                    bool copyGeometry);
ZOxResult transform_body(const PYxBODY& body, const transf& transform);
ZOxResult transform_body(const PYxBODY& body, const HyGeMatrix3d& matrix);

}  // namespace pyx
