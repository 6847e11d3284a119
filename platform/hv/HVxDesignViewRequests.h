#pragma once
// The design-view requests of the part and assembly modeling libraries.
// HVxActivateDesignViewRequest(name, option) makes the named view of the
// document active (failing with HVX_E_NO_DESIGN_VIEW when it has none);
// HVxNewDesignViewRequest(name) adds a view of that name and makes it active
// (HVX_E_NO_DESIGN_VIEW for a document without design views).
// Both are journaled with their arguments, for example
// "Execute HVxActivateDesignViewRequest(name=Master, 0)".
#include <string>

#include "platform/win/WinTypes.h"
#include "platform/yk/YKxChangeRequest.h"

inline constexpr DWORD HVX_E_NO_DESIGN_VIEW = 0xE0610001;
inline constexpr DWORD HVX_E_DESIGN_VIEW_EXISTS = 0xE0610002;

class HVxActivateDesignViewRequest : public YKxChangeRequest {
 public:
  HVxActivateDesignViewRequest(std::wstring name, int option) : m_name(std::move(name)), m_option(option) {}
  const char* GetRequestName() const override { return "HVxActivateDesignViewRequest"; }
  std::string GetJournalText() const override;
  const std::wstring& GetName() const { return m_name; }
  int GetOption() const { return m_option; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  std::wstring m_name;
  int m_option;
};

class HVxNewDesignViewRequest : public YKxChangeRequest {
 public:
  explicit HVxNewDesignViewRequest(std::wstring name) : m_name(std::move(name)) {}
  const char* GetRequestName() const override { return "HVxNewDesignViewRequest"; }
  std::string GetJournalText() const override;
  const std::wstring& GetName() const { return m_name; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  std::wstring m_name;
};
