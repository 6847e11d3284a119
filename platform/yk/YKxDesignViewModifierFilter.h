#pragma once
// Chooses the modifiers a design-view walk offers to its visitor
// (YKxDesignView::Accept, YKxDesignViewModifierIterator).
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignViewModifier.h"

class YKxDesignViewModifierFilter {
 public:
  virtual bool Accept(const NHeRef<YKxDesignViewModifier>& modifier) = 0;
  virtual ~YKxDesignViewModifierFilter() = default;
};
