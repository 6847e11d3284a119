#pragma once
// The line-style primitive attribute (kind 5): a line style and the host's
// option value, kept as given.
#include "platform/jp/JPxPrimAttr.h"
#include "platform/wl/WLxLineStyle.h"

class JPxLineStylePrimAttr : public JPxPrimAttr {
 public:
  JPxLineStylePrimAttr(const WLxLineStyle& style, int option)
      : JPxPrimAttr(kLineStyleKind), m_style(style), m_option(option) {}
  const WLxLineStyle& GetLineStyle() const { return m_style; }
  int GetOption() const { return m_option; }

 private:
  WLxLineStyle m_style;
  int m_option;
};
