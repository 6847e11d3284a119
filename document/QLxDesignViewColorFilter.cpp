/*
 * Matches a colour modifier to one scene node by resolving its path afresh on every call; an empty
 * modifier or null document is refused.
 */
#include "document/QLxDesignViewColorFilter.h"

#include "platform/hv/HVxDVOccColorModifier.h"

bool QLxDesignViewColorFilter::Accept(const NHeRef<YKxDesignViewModifier>& modifier) {
  const auto* colour = dynamic_cast<const HVxDVOccColorModifier*>(modifier.GetTarget());
  if (!colour || !m_document) return false;
  JPxScenePath path;
  colour->ResolveScenePath(m_document, path);
  return path.IsValid() && path.Top() == m_node;
}
