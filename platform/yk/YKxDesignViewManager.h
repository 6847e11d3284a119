#pragma once
// A document's design views (YKxSceneDoc::GetDesignViewManager; a document may
// have none): the master view, named by the host's message 0x604BA8F4, and the
// views added to it, each a stored YKxDesignView in the document's segment, at
// most one of them active. A new document has the master view only, active
// (standin::SetNewDocumentActiveDesignView makes the documents the host creates
// start in another view; standin::ClearActiveDesignView leaves none active).
#include <cstddef>
#include <string>
#include <vector>

#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignView.h"

class HVxDesignViewUtil;
class NHeSegment;
namespace standin::detail {
struct DesignViewAccess;
}

class YKxDesignViewManager {
 public:
  explicit YKxDesignViewManager(NHeSegment* segment);

  // The host's (localised) name of the master design view.
  static std::wstring MasterName();
  // The host's design-view utility; null when the host gives none (fails as
  // "YKxDesignViewManager::GetDesignViewUtilInterface").
  static HVxDesignViewUtil* GetDesignViewUtilInterface();

  // The active view; empty when none is. The flag is the host's.
  NHeRef<YKxDesignView> GetActiveDesignView(bool flag) const;
  // The active view's name; empty when none is active.
  std::wstring GetActiveDesignViewName() const;
  bool IsMasterActive() const { return m_active == 0; }
  bool HasDesignView(const std::wstring& name) const;
  NHeRef<YKxDesignView> FindDesignView(const std::wstring& name) const;
  std::vector<std::wstring> GetDesignViewNames() const;
  // Every view, the master first, in the order they were added.
  void GetAllDesignViews(std::vector<NHeRef<YKxDesignView>>& views) const { views = m_views; }
  // Adds a view; false when one of the name exists.
  bool AddDesignView(const std::wstring& name);
  // Makes the named view active; false when there is none.
  bool ActivateDesignView(const std::wstring& name);

 private:
  friend struct standin::detail::DesignViewAccess;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  NHeSegment* m_segment;
  std::vector<NHeRef<YKxDesignView>> m_views;  // the master first
  std::size_t m_active = 0;

  // --- the default view ---
 public:
  // The name of the view the manager takes as its default: the master's,
  // unless a test names another (standin::SetDefaultDesignView).
  std::wstring GetDefaultDesignViewName() const;

 private:
  std::wstring m_defaultName;
};
