#include "document/QLxDesignViewColorFilter.h"

#include "platform/hv/HVxDVOccColorModifier.h"

bool QLxDesignViewColorFilter::Accept(const NHeRef<YKxDesignViewModifier>& modifier) {
  NHeRef<HVxDVOccColorModifier> colour(modifier);
  if (!colour.HasTarget() || !m_document) return false;
  JPxScenePath path;
  colour->ResolveScenePath(m_document, path);
  return path.IsValid() && path.Top() == m_node;
}
