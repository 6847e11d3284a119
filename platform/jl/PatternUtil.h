#pragma once
// The pattern library's helpers. ComputeCentroid sets the context's centroid
// to the volume-weighted centroid of its nodes that are bodies with a kernel
// body (PYxMassPropState), the origin when they have no volume. Journaled
// "PatternUtil::ComputeCentroid <node count>".
#include "platform/jl/JLxPatternCentroidContext.h"

namespace PatternUtil {
void ComputeCentroid(JLxPatternCentroidContext& context);
}  // namespace PatternUtil
