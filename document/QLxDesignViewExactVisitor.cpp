/*
 * Keeps whatever it is handed, so choosing falls to the filter.
 */
#include "document/QLxDesignViewExactVisitor.h"


bool QLxDesignViewExactVisitor::Visit(const NHeRef<YKxDesignViewModifier>& modifier) {
  m_modifier = modifier;
  return true;
}
