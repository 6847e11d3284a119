#pragma once
// The assembly and part requests that change how objects look:
//  - HJxBodyStyleRequest(selections, colour-style name, flag): styles the
//    selected objects;
//  - HJxVisibilityRequest(selections, visible, flag) and
//    HJxVisibilityRequest(occurrence paths, visible): shows or hides;
//    HJxVisibilityRequest(pathed object, visible, flag, flag): the object, a
//    design node, takes the visibility (KNxNode::SetVisible); an object that
//    is gone fails with HJX_E_NO_OBJECT;
//  - HJxStyleRequest(occurrence paths, colour-style name): styles occurrences;
//  - GVxShowHideRequest(nodes, visible, design view or none): sets the nodes'
//    own visibility (KNxNode::SetVisible), the one effect later steps read.
// Each keeps its arguments and is journaled with them, for example
// "Execute HJxStyleRequest(occurrences=[3/4], style=Red)"; an occurrence path
// shows its keys joined by '/', "top" for the top level; a flag shows 0 or 1.
#include <string>
#include <vector>

#include "platform/kn/KNxNodes.h"
#include "platform/kn/KNxOccurrencePath.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/HJxPathedObject.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxChangeRequest.h"
#include "platform/yk/YKxDesignView.h"
#include "platform/yk/YKxSelectionSet.h"

inline constexpr DWORD HJX_E_NO_OBJECT = 0xE0620101;

class HJxBodyStyleRequest : public YKxChangeRequest {
 public:
  HJxBodyStyleRequest(SmartPtr<YKxSelectionSet> selections, std::wstring styleName, bool flag)
      : m_selections(std::move(selections)), m_styleName(std::move(styleName)), m_flag(flag) {}
  const char* GetRequestName() const override { return "HJxBodyStyleRequest"; }
  std::string GetJournalText() const override;
  const SmartPtr<YKxSelectionSet>& GetSelections() const { return m_selections; }
  const std::wstring& GetStyleName() const { return m_styleName; }

 private:
  SmartPtr<YKxSelectionSet> m_selections;
  std::wstring m_styleName;
  bool m_flag;
};

class HJxVisibilityRequest : public YKxChangeRequest {
 public:
  HJxVisibilityRequest(SmartPtr<YKxSelectionSet> selections, bool visible, bool flag)
      : m_selections(std::move(selections)), m_visible(visible), m_flag(flag) {}
  HJxVisibilityRequest(std::vector<KNxOccurrencePath> occurrences, bool visible)
      : m_occurrences(std::move(occurrences)), m_visible(visible) {}
  const char* GetRequestName() const override { return "HJxVisibilityRequest"; }
  std::string GetJournalText() const override;
  const SmartPtr<YKxSelectionSet>& GetSelections() const { return m_selections; }
  const std::vector<KNxOccurrencePath>& GetOccurrences() const { return m_occurrences; }
  bool GetVisible() const { return m_visible; }

 private:
  SmartPtr<YKxSelectionSet> m_selections;
  std::vector<KNxOccurrencePath> m_occurrences;
  bool m_visible;
  bool m_flag = false;

 public:
  HJxVisibilityRequest(const HJxPathedObject& object, bool visible, bool flag, bool second)
      : m_visible(visible), m_flag(flag), m_object(object), m_pathed(true), m_second(second) {}
  const HJxPathedObject& GetPathedObject() const { return m_object; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  HJxPathedObject m_object;
  bool m_pathed = false;
  bool m_second = false;
};

class HJxStyleRequest : public YKxChangeRequest {
 public:
  HJxStyleRequest(std::vector<KNxOccurrencePath> occurrences, std::wstring styleName)
      : m_occurrences(std::move(occurrences)), m_styleName(std::move(styleName)) {}
  const char* GetRequestName() const override { return "HJxStyleRequest"; }
  std::string GetJournalText() const override;
  const std::vector<KNxOccurrencePath>& GetOccurrences() const { return m_occurrences; }
  const std::wstring& GetStyleName() const { return m_styleName; }

 private:
  std::vector<KNxOccurrencePath> m_occurrences;
  std::wstring m_styleName;
};

class GVxShowHideRequest : public YKxChangeRequest {
 public:
  GVxShowHideRequest(KNxNodes nodes, bool visible, NHeRef<YKxDesignView> view)
      : m_nodes(std::move(nodes)), m_visible(visible), m_view(std::move(view)) {}
  const char* GetRequestName() const override { return "GVxShowHideRequest"; }
  std::string GetJournalText() const override;

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  KNxNodes m_nodes;
  bool m_visible;
  NHeRef<YKxDesignView> m_view;
};
