#pragma once
// The part colour modifier of a design view (type 2048): the view shows the
// whole part with a rendering style of its own.
#include <utility>

#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignViewModifier.h"
#include "platform/yk/YKxRenderingStyle.h"

class HVxDVPartColorModifier : public YKxDesignViewModifier {
 public:
  static constexpr ULONG kType = 2048;

  explicit HVxDVPartColorModifier(NHeRef<YKxRenderingStyle> style)
      : YKxDesignViewModifier(kType), m_style(std::move(style)) {}
  NHeRef<YKxRenderingStyle> GetRenderingStyle() const { return m_style; }

 private:
  NHeRef<YKxRenderingStyle> m_style;
};
