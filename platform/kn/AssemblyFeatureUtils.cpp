/*
 * Walks the fragment's browser nodes in order and returns the first whose conversion to a marker
 * reference has a target.
 */
#include "platform/kn/AssemblyFeatureUtils.h"

#include "platform/kn/KNxFragment.h"

NHeRef<KNxAssemblyNOPFeature> AssemblyFeatureUtils::FindStopNode(KNxAssembly* assembly) {
  if (!assembly) return {};
  KNxFragment* fragment = assembly->GetFragment();
  if (!fragment) return {};
  for (const NHeRef<KNxNode>& node : fragment->GetBrowserNodes())
    if (NHeRef<KNxAssemblyNOPFeature> marker(node); marker.HasTarget()) return marker;
  return {};
}
