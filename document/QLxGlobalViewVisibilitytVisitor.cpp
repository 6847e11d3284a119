/*
 * Tests the modifier by converting its handle to each of the two classes, and returns true whether
 * or not it was kept.
 */
#include "document/QLxGlobalViewVisibilitytVisitor.h"

#include "platform/hv/HJxDVGlobalWeldSymbolVisModifier.h"
#include "platform/hv/HVxDVGlobalWorkGeomVisModifier.h"

bool QLxGlobalViewVisibilitytVisitor::Visit(const NHeRef<YKxDesignViewModifier>& modifier) {
  if (NHeRef<HVxDVGlobalWorkGeomVisModifier>(modifier).HasTarget() ||
      NHeRef<HJxDVGlobalWeldSymbolVisModifier>(modifier).HasTarget())
    m_modifier = modifier;
  return true;
}
