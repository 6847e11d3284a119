#pragma once
// Keeps the first occurrence colour modifier (node colour ones included) it is
// shown and stops there; other modifiers are passed over.
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignViewModifier.h"
#include "platform/yk/YKxDesignViewVisitor.h"

class QLxDesignViewColorVisitor : public YKxDesignViewVisitor {
 public:
  explicit QLxDesignViewColorVisitor(YKxDesignViewModifierFilter* filter = nullptr) : YKxDesignViewVisitor(filter) {}
  bool Visit(const NHeRef<YKxDesignViewModifier>& modifier) override;
  ~QLxDesignViewColorVisitor() override = default;

  // The kept modifier; empty until one is kept.
  const NHeRef<YKxDesignViewModifier>& GetModifier() const { return m_modifier; }

 private:
  NHeRef<YKxDesignViewModifier> m_modifier;
};
