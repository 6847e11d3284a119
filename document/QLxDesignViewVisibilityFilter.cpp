/*
 * Refuses a modifier of another class, a null document or a failed resolve before the path's end
 * is compared with the node.
 */
#include "document/QLxDesignViewVisibilityFilter.h"

#include "platform/hv/HVxDVNodeVisibilityModifier.h"

bool QLxDesignViewVisibilityFilter::Accept(const NHeRef<YKxDesignViewModifier>& modifier) {
  const auto* visibility = dynamic_cast<const HVxDVNodeVisibilityModifier*>(modifier.GetTarget());
  if (!visibility || !m_document) return false;
  JPxScenePath path;
  if (!visibility->ResolveScenePath(m_document, path)) return false;
  return path.IsValid() && path.Top() == m_node;
}
