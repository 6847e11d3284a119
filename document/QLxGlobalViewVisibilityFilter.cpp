/*
 * Decides by the type code first, then by the modifier's class and the node the filter was built
 * with.
 */
#include "document/QLxGlobalViewVisibilityFilter.h"

#include "document/QLxDesignViewUtils.h"
#include "platform/hv/HJxDVGlobalWeldSymbolVisModifier.h"
#include "platform/hv/HVxDVGlobalWorkGeomVisModifier.h"
#include "platform/jp/HVxWeldSymbolNode.h"

namespace {
constexpr ULONG kGlobalVisibilityType = 32;
constexpr ULONG kGlobalVisibilityTypeOther = 64;
}  // namespace

bool QLxGlobalViewVisibilityFilter::Accept(const NHeRef<YKxDesignViewModifier>& modifier) {
  if (!modifier.HasTarget()) return false;
  if (modifier->GetType() != kGlobalVisibilityTypeOther && modifier->GetType() != kGlobalVisibilityType)
    return false;
  // The cast of an empty node handle also gives null, so the last line has to ask for a missing
  // node separately from a node that is no welding symbol.
  const auto* weld = dynamic_cast<const HVxWeldSymbolNode*>(m_node.GetTarget());
  if (const auto* workGeometry = dynamic_cast<const HVxDVGlobalWorkGeomVisModifier*>(modifier.GetTarget())) {
    if (!m_node.HasTarget()) return true;
    if (weld && !weld->IsDumbWeldingSymbol()) return false;
    // A work-geometry modifier whose kind does not match falls through to the welding-symbol test
    // below.
    if (QLxDesignViewUtils::IsNodeOfObjectKind(workGeometry->GetObjectKind(), m_node)) return true;
  }
  return dynamic_cast<const HJxDVGlobalWeldSymbolVisModifier*>(modifier.GetTarget()) && (!m_node.HasTarget() || weld);
}
