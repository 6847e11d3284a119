/*
 * Stops at the first modifier handed over, even when the conversion leaves it empty.
 */
#include "document/QLxDesignViewVisibilityVisitor.h"

#include "platform/hv/HVxDVNodeVisibilityModifier.h"

bool QLxDesignViewVisibilityVisitor::Visit(const NHeRef<YKxDesignViewModifier>& modifier) {
  m_modifier = NHeRef<HVxDVNodeVisibilityModifier>(modifier);
  return true;
}
