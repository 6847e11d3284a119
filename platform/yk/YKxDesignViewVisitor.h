#pragma once
// Visits the modifiers of a design view that its filter accepts (no filter:
// every one). YKxDesignView::Accept stops at the first visit that answers true.
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignViewModifier.h"
#include "platform/yk/YKxDesignViewModifierFilter.h"

class YKxDesignViewVisitor {
 public:
  explicit YKxDesignViewVisitor(YKxDesignViewModifierFilter* filter = nullptr) : m_filter(filter) {}
  virtual bool Visit(const NHeRef<YKxDesignViewModifier>& modifier) = 0;
  virtual ~YKxDesignViewVisitor() = default;

  YKxDesignViewModifierFilter* GetFilter() const { return m_filter; }

 private:
  YKxDesignViewModifierFilter* m_filter;
};
