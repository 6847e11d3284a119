/*
 * Tests the class by converting the handle; true ends the walk, false leaves the kept one
 * untouched.
 */
#include "document/QLxDesignViewColorVisitor.h"

#include "platform/hv/HVxDVOccColorModifier.h"

bool QLxDesignViewColorVisitor::Visit(const NHeRef<YKxDesignViewModifier>& modifier) {
  if (!NHeRef<HVxDVOccColorModifier>(modifier).HasTarget()) return false;
  m_modifier = modifier;
  return true;
}
