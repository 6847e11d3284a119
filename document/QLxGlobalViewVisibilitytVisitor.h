#pragma once
// Keeps the first modifier it is shown when that is a global work-geometry or
// welding-symbol visibility modifier (else keeps what it had) and stops there.
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignViewModifier.h"
#include "platform/yk/YKxDesignViewVisitor.h"

class QLxGlobalViewVisibilitytVisitor : public YKxDesignViewVisitor {
 public:
  explicit QLxGlobalViewVisibilitytVisitor(YKxDesignViewModifierFilter* filter = nullptr) : YKxDesignViewVisitor(filter) {}
  bool Visit(const NHeRef<YKxDesignViewModifier>& modifier) override;
  ~QLxGlobalViewVisibilitytVisitor() override = default;

  // The kept modifier; empty until one is kept.
  const NHeRef<YKxDesignViewModifier>& GetModifier() const { return m_modifier; }

 private:
  NHeRef<YKxDesignViewModifier> m_modifier;
};
