#pragma once
// A scene node's attribute stack. It owns its attributes; a newer attribute
// stands above the older ones, and the searches answer the newest match.
//   stack->Push(std::make_unique<JPxSceneVisibilityAttr>(false));
//   JPxSceneAttr* visibility = stack->FindVisibilityAttr();
#include <memory>
#include <vector>

#include "platform/jp/JPxSceneAttr.h"

class JPxAttributeStack {
 public:
  JPxSceneAttr* Push(std::unique_ptr<JPxSceneAttr> attribute);
  // The newest attribute of the visibility kind, whatever its class; null when none.
  JPxSceneAttr* FindVisibilityAttr() const { return FindKind(JPxSceneAttr::kVisibilityKind); }
  JPxSceneAttr* FindKind(JPxSceneAttr::EKind kind) const;
  // The newest attribute that is a T (or derives from one); null when none.
  template <class T>
  T* FindClass() const {
    for (auto it = m_attributes.rbegin(); it != m_attributes.rend(); ++it)
      if (auto* typed = dynamic_cast<T*>(it->get())) return typed;
    return nullptr;
  }
  // Every attribute that is a T, newest first.
  template <class T>
  std::vector<T*> FindAllClass() const {
    std::vector<T*> found;
    for (auto it = m_attributes.rbegin(); it != m_attributes.rend(); ++it)
      if (auto* typed = dynamic_cast<T*>(it->get())) found.push_back(typed);
    return found;
  }
  std::size_t GetCount() const { return m_attributes.size(); }
  // Every attribute, oldest first.
  const std::vector<std::unique_ptr<JPxSceneAttr>>& GetStack() const { return m_attributes; }

 private:
  std::vector<std::unique_ptr<JPxSceneAttr>> m_attributes;  // oldest first
};
