#pragma once
// Keeps the first modifier its filter accepts and stops the walk there.
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignViewModifier.h"
#include "platform/yk/YKxDesignViewVisitor.h"

class QLxDesignViewExactVisitor : public YKxDesignViewVisitor {
 public:
  explicit QLxDesignViewExactVisitor(YKxDesignViewModifierFilter* filter = nullptr) : YKxDesignViewVisitor(filter) {}
  bool Visit(const NHeRef<YKxDesignViewModifier>& modifier) override;
  ~QLxDesignViewExactVisitor() override = default;

  // The kept modifier; empty until one is kept.
  const NHeRef<YKxDesignViewModifier>& GetModifier() const { return m_modifier; }

 private:
  NHeRef<YKxDesignViewModifier> m_modifier;
};
