#include "document/QLxDesignViewVisibilityFilter.h"

#include "platform/hv/HVxDVNodeVisibilityModifier.h"

bool QLxDesignViewVisibilityFilter::Accept(const NHeRef<YKxDesignViewModifier>& modifier) {
  NHeRef<HVxDVNodeVisibilityModifier> visibility(modifier);
  if (!visibility.HasTarget() || !m_document) return false;
  JPxScenePath path;
  if (!visibility->ResolveScenePath(m_document, path)) return false;
  return path.IsValid() && path.Top() == m_node;
}
