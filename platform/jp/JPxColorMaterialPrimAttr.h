#pragma once
// The colour-and-material primitive attribute (kind 2): a colour and the
// host's material option value, kept as given.
#include "platform/jp/JPxPrimAttr.h"
#include "platform/wl/WLxColor.h"

class JPxColorMaterialPrimAttr : public JPxPrimAttr {
 public:
  JPxColorMaterialPrimAttr(const WLxColor& colour, int option)
      : JPxPrimAttr(kColorMaterialKind), m_colour(colour), m_option(option) {}
  const WLxColor& GetColor() const { return m_colour; }
  int GetOption() const { return m_option; }

 private:
  WLxColor m_colour;
  int m_option;
};
