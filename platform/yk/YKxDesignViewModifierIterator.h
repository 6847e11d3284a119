#pragma once
// Walks the modifiers a design view had when the walk began, in order, those
// the filter accepts (no filter: all). Modifiers may be removed meanwhile.
//   for (YKxDesignViewModifierIterator it(view); !it.IsDone(); it.Next()) use(it.Get());
#include <cstddef>
#include <vector>

#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignView.h"

class YKxDesignViewModifierIterator {
 public:
  explicit YKxDesignViewModifierIterator(const NHeRef<YKxDesignView>& view,
                                         YKxDesignViewModifierFilter* filter = nullptr);
  bool IsDone() const { return m_next >= m_modifiers.size(); }
  void Next() { ++m_next; }
  const NHeRef<YKxDesignViewModifier>& Get() const { return m_modifiers[m_next]; }

 private:
  std::vector<NHeRef<YKxDesignViewModifier>> m_modifiers;
  std::size_t m_next = 0;
};
