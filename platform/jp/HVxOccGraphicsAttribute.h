#pragma once
// The graphics override of an occurrence or instance node: a colour, in force
// only while its colour is on.
#include "platform/jp/JPxSceneAttr.h"
#include "platform/wl/WLxColor.h"

class HVxOccGraphicsAttribute : public JPxSceneAttr {
 public:
  HVxOccGraphicsAttribute(const WLxColor& colour, bool colourOn)
      : JPxSceneAttr(kOccGraphicsKind), m_colour(colour), m_colourOn(colourOn) {}
  bool IsColorOn() const { return m_colourOn; }
  const WLxColor& GetColor() const { return m_colour; }

 private:
  WLxColor m_colour;
  bool m_colourOn;
};
