#pragma once
// A set of selections handed to a change request; counted intrusively
// (SmartPtr) and keeping its selections alive. Described for the journal as
// "[<selection>, ...]" in the order they were added.
#include <string>
#include <vector>

#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxSelection.h"

class YKxSelectionSet {
 public:
  YKxSelectionSet() = default;
  YKxSelectionSet(const YKxSelectionSet&) = delete;
  YKxSelectionSet& operator=(const YKxSelectionSet&) = delete;
  virtual ~YKxSelectionSet() = default;

  void IncRef() { ++m_refCount; }
  void DecRef() { --m_refCount; }
  bool UnReferenced() const { return m_refCount == 0; }

  void Add(const SmartPtr<YKxSelection>& selection) {
    if (selection) m_selections.push_back(selection);
  }
  const std::vector<SmartPtr<YKxSelection>>& GetSelections() const { return m_selections; }
  std::string Describe() const {
    std::string text = "[";
    for (std::size_t i = 0; i < m_selections.size(); ++i)
      text += (i ? ", " : "") + m_selections[i]->Describe();
    return text + "]";
  }

 private:
  int m_refCount = 0;
  std::vector<SmartPtr<YKxSelection>> m_selections;
};
