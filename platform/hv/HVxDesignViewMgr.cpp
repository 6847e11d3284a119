/*
 * Keeps the view names in one list and the active view as an index into it. Names are only ever
 * appended, so the master stays at index 0 and the active index stays valid.
 */
#include "platform/hv/HVxDesignViewMgr.h"

#include <algorithm>

#include "platform/zox/ZOx.h"

HVxDesignViewMgr::HVxDesignViewMgr() : m_names{MasterName()} {}

std::wstring HVxDesignViewMgr::MasterName() { return ZOx::LoadZOxMessage(0x604BA8F4u); }

bool HVxDesignViewMgr::HasDesignView(const std::wstring& name) const {
  return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

bool HVxDesignViewMgr::AddDesignView(const std::wstring& name) {
  if (HasDesignView(name)) return false;
  m_names.push_back(name);
  return true;
}

// With the master and "A" in the list, activating "A" sets the index to 1; an unknown name leaves
// the active view as it was.
bool HVxDesignViewMgr::ActivateDesignView(const std::wstring& name) {
  auto it = std::find(m_names.begin(), m_names.end(), name);
  if (it == m_names.end()) return false;
  m_active = static_cast<std::size_t>(it - m_names.begin());
  return true;
}
