/*
 * Keeps a document's design views in one list and the active one as an index into it. The
 * constructor adds the master first, so index 0 means the master and is active from the start.
 * Views are only appended here, which keeps a stored index pointing at the same view. Names act as
 * keys: they are compared exactly, case included, and a name already in use is refused.
 */
#include "platform/yk/YKxDesignViewManager.h"

#include "platform/hv/HVxDesignViewUtil.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/HvControls.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOx.h"

const standin::detail::FailurePoint g_failsUtil("YKxDesignViewManager::GetDesignViewUtilInterface");

// With a null segment no view can be made: the list stays empty and GetActiveDesignView answers an
// empty reference.
YKxDesignViewManager::YKxDesignViewManager(NHeSegment* segment) : m_segment(segment) {
  AddDesignView(MasterName());
}

std::wstring YKxDesignViewManager::MasterName() { return ZOx::LoadZOxMessage(0x604BA8F4u); }

HVxDesignViewUtil* YKxDesignViewManager::GetDesignViewUtilInterface() {
  if (standin::detail::ShouldFail("YKxDesignViewManager::GetDesignViewUtilInterface")) return nullptr;
  return &HVxDesignViewUtil::Host();
}

NHeRef<YKxDesignView> YKxDesignViewManager::GetActiveDesignView(bool /*flag*/) const {
  // One bounds test covers both an empty list and kNone, the largest size_t, which no list size
  // exceeds.
  return m_active < m_views.size() ? m_views[m_active] : NHeRef<YKxDesignView>();
}

std::wstring YKxDesignViewManager::GetActiveDesignViewName() const {
  NHeRef<YKxDesignView> active = GetActiveDesignView(false);
  return active.HasTarget() ? active->GetName() : std::wstring();
}

NHeRef<YKxDesignView> YKxDesignViewManager::FindDesignView(const std::wstring& name) const {
  for (const NHeRef<YKxDesignView>& view : m_views)
    if (view.HasTarget() && view->GetName() == name) return view;
  return {};
}

bool YKxDesignViewManager::HasDesignView(const std::wstring& name) const { return FindDesignView(name).HasTarget(); }

std::vector<std::wstring> YKxDesignViewManager::GetDesignViewNames() const {
  std::vector<std::wstring> names;
  for (const NHeRef<YKxDesignView>& view : m_views)
    if (view.HasTarget()) names.push_back(view->GetName());
  return names;
}

bool YKxDesignViewManager::AddDesignView(const std::wstring& name) {
  // Only live views count as duplicates, so the name of a view that has been deleted can be added
  // again.
  if (!m_segment || HasDesignView(name)) return false;
  m_views.emplace_back(m_segment->Create<YKxDesignView>(name));
  return true;
}

bool YKxDesignViewManager::ActivateDesignView(const std::wstring& name) {
  // With the master and views A and B in the list, activating B sets m_active to 2. An unknown
  // name leaves the former view active.
  for (std::size_t i = 0; i < m_views.size(); ++i)
    if (m_views[i].HasTarget() && m_views[i]->GetName() == name) {
      m_active = i;
      return true;
    }
  return false;
}

namespace standin::detail {
struct DesignViewAccess {
  static void Deactivate(YKxDesignViewManager& views) { views.m_active = YKxDesignViewManager::kNone; }
  static void SetDefault(YKxDesignViewManager& views, std::wstring name) { views.m_defaultName = std::move(name); }
};
}  // namespace standin::detail

namespace standin {
void ClearActiveDesignView(YKxSceneDoc* document) {
  if (YKxDesignViewManager* views = document ? document->GetDesignViewManager() : nullptr)
    detail::DesignViewAccess::Deactivate(*views);
}

void SetDefaultDesignView(YKxSceneDoc* document, std::wstring name) {
  if (YKxDesignViewManager* views = document ? document->GetDesignViewManager() : nullptr)
    detail::DesignViewAccess::SetDefault(*views, std::move(name));
}
}  // namespace standin

std::wstring YKxDesignViewManager::GetDefaultDesignViewName() const {
  // The name is returned as set, without checking that such a view exists; setting an empty name
  // brings back the first view's.
  if (!m_defaultName.empty()) return m_defaultName;
  return m_views.empty() || !m_views.front().HasTarget() ? std::wstring() : m_views.front()->GetName();
}
