/*
 * Appends at the vector's back and searches in reverse, so the newest match wins.
 */
#include "platform/jp/JPxAttributeStack.h"

JPxSceneAttr* JPxAttributeStack::Push(std::unique_ptr<JPxSceneAttr> attribute) {
  if (!attribute) return nullptr;
  m_attributes.push_back(std::move(attribute));
  // Read from the vector because the move emptied the parameter.
  return m_attributes.back().get();
}

JPxSceneAttr* JPxAttributeStack::FindKind(JPxSceneAttr::EKind kind) const {
  for (auto it = m_attributes.rbegin(); it != m_attributes.rend(); ++it)
    if ((*it)->GetKind() == kind) return it->get();
  return nullptr;
}
