/*
 * Compares type values, not classes; an empty modifier is refused.
 */
#include "document/QLxDesignViewTypeFilter.h"

bool QLxDesignViewTypeFilter::Accept(const NHeRef<YKxDesignViewModifier>& modifier) {
  return modifier.HasTarget() && modifier->GetType() == m_type;
}
