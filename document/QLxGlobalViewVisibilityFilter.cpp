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
  NHeRef<HVxWeldSymbolNode> weld(m_node);
  if (NHeRef<HVxDVGlobalWorkGeomVisModifier> workGeometry(modifier); workGeometry.HasTarget()) {
    if (!m_node.HasTarget()) return true;
    if (weld.HasTarget() && !weld->IsDumbWeldingSymbol()) return false;
    if (QLxDesignViewUtils::IsNodeOfObjectKind(workGeometry->GetObjectKind(), m_node)) return true;
  }
  NHeRef<HJxDVGlobalWeldSymbolVisModifier> weldModifier(modifier);
  return weldModifier.HasTarget() && (!m_node.HasTarget() || weld.HasTarget());
}
