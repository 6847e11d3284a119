/*
 * Adds up the mass properties of the context's bodies and writes the centroid of the sum back into
 * the same context.
 */
#include "platform/jl/PatternUtil.h"

#include <string>

#include "platform/kernel/PYxMassPropState.h"
#include "platform/kn/KNxBody.h"
#include "platform/standin/Controls.h"

void PatternUtil::ComputeCentroid(JLxPatternCentroidContext& context) {
  standin::detail::Record("PatternUtil::ComputeCentroid " + std::to_string(context.GetNodes().size()));
  const PYxMassPropRequestor request(1, 0.01, 0.01, false, 1.0, 1, 0.0, 1, 0.0, true, 1);
  PYxMassPropState total;
  for (const NHeRef<KNxNode>& node : context.GetNodes()) {
    const NHeRef<KNxBody> body(node);
    // The target is tested first, since the second test dereferences it.
    if (!body.HasTarget() || !body->GetKernelBody()) continue;
    PYxMassPropState one;
    // A body whose calculation fails adds nothing, and the loop goes on.
    if (one.Calculate(body->GetKernelBody(), one.GetDensity(), request)) total += one;
  }
  context.SetCentroid(total.GetCentroid());
}
