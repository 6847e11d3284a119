#pragma once
// The host's assembly-feature helpers. FindStopNode answers the first
// end-of-features marker (KNxAssemblyNOPFeature) in the assembly's browser
// order; empty for a null assembly or one without a marker.
#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxAssemblyNOPFeature.h"
#include "platform/nhe/NHeRef.h"

struct AssemblyFeatureUtils {
  static NHeRef<KNxAssemblyNOPFeature> FindStopNode(KNxAssembly* assembly);
};
