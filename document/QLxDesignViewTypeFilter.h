#pragma once
// Accepts the modifiers of one host type value (1 display configuration, 8
// section, ...).
#include "platform/win/WinTypes.h"
#include "platform/yk/YKxDesignViewModifierFilter.h"

class QLxDesignViewTypeFilter : public YKxDesignViewModifierFilter {
 public:
  explicit QLxDesignViewTypeFilter(ULONG type) : m_type(type) {}
  bool Accept(const NHeRef<YKxDesignViewModifier>& modifier) override;
  ~QLxDesignViewTypeFilter() override = default;

 private:
  ULONG m_type;
};
