/*
 * Implements name lookup and bounds-checked child access for browser entries.
 */
#include "platform/pl/PLxEntry.h"

std::wstring PLxFixedEntry::Name(const PLxContext& /*context*/) const { return m_name; }

PLxEntry* PLxFolderEntry::Child(std::size_t index) const {
  return index < m_children.size() ? m_children[index].get() : nullptr;
}

void PLxFolderEntry::AddChild(std::unique_ptr<PLxEntry> child) {
  if (child) m_children.push_back(std::move(child));
}

void PLxFolderEntry::RemoveChild(std::size_t index) {
  // Later children move down one index, so after removing 0 the former child 1 is found at 0.
  if (index < m_children.size()) m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
}
