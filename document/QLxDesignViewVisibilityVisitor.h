#pragma once
// Keeps the first modifier it is shown, as a node visibility modifier (empty
// when it is not one), and stops there.
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignViewModifier.h"
#include "platform/yk/YKxDesignViewVisitor.h"

class QLxDesignViewVisibilityVisitor : public YKxDesignViewVisitor {
 public:
  explicit QLxDesignViewVisibilityVisitor(YKxDesignViewModifierFilter* filter = nullptr) : YKxDesignViewVisitor(filter) {}
  bool Visit(const NHeRef<YKxDesignViewModifier>& modifier) override;
  ~QLxDesignViewVisibilityVisitor() override = default;

  // The kept modifier; empty until one is kept.
  const NHeRef<YKxDesignViewModifier>& GetModifier() const { return m_modifier; }

 private:
  NHeRef<YKxDesignViewModifier> m_modifier;
};
