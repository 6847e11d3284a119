#pragma once
// A document's design views: the master view, named by the host's message
// 0x604BA8F4, and the views added to it, one of them active. A new document has
// the master view only, active (standin::SetNewDocumentActiveDesignView makes
// the documents the host creates start in another view).
#include <string>
#include <vector>

class HVxDesignViewMgr {
 public:
  HVxDesignViewMgr();

  // The host's (localised) name of the master design view.
  static std::wstring MasterName();

  const std::wstring& GetActiveDesignViewName() const { return m_names[m_active]; }
  bool IsMasterActive() const { return m_active == 0; }
  bool HasDesignView(const std::wstring& name) const;
  const std::vector<std::wstring>& GetDesignViewNames() const { return m_names; }
  // Adds a view; false when one of the name exists.
  bool AddDesignView(const std::wstring& name);
  // Makes the named view active; false when there is none.
  bool ActivateDesignView(const std::wstring& name);

 private:
  std::vector<std::wstring> m_names;  // the master first
  std::size_t m_active = 0;
};
