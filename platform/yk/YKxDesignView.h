#pragma once
// A design view of a document: a stored object (in the document's segment)
// with a name and an ordered list of modifiers, each made in the view's own
// segment and added with AddModifier.
//  - Accept(visitor, flag) offers the modifiers in order to the visitor's
//    filter and visits each accepted one until a visit answers true; the flag
//    is the host's and is kept (GetLastAcceptFlag).
//  - RemoveModifier takes the modifier out of the list and deletes it; the
//    flag is the host's.
// Neither AddModifier nor RemoveModifier fails unless a test asks
// ("YKxDesignView::AddModifier", "YKxDesignView::RemoveModifier").
#include <string>
#include <vector>

#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignViewModifier.h"
#include "platform/yk/YKxDesignViewVisitor.h"

class YKxDesignView : public NHeIDed {
 public:
  explicit YKxDesignView(std::wstring name) : m_name(std::move(name)) {}

  const std::wstring& GetName() const { return m_name; }
  bool AddModifier(YKxDesignViewModifier* modifier);
  bool RemoveModifier(const NHeRef<YKxDesignViewModifier>& modifier, bool flag);
  void Accept(YKxDesignViewVisitor& visitor, bool flag);
  const std::vector<NHeRef<YKxDesignViewModifier>>& GetModifiers() const { return m_modifiers; }
  bool GetLastAcceptFlag() const { return m_lastAcceptFlag; }

 private:
  std::wstring m_name;
  std::vector<NHeRef<YKxDesignViewModifier>> m_modifiers;
  bool m_lastAcceptFlag = false;
};
