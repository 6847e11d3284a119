#pragma once
// A display-list item drawing a full circle (a copy of the given one).
#include "platform/hyge/HyGeCircArc3d.h"
#include "platform/jp/JPxDisplayListItem.h"

class JPxDisplayListCircle : public JPxDisplayListItem {
 public:
  JPxDisplayListCircle(JPxDisplayListItem* parent, const HyGeCircArc3d& circle)
      : JPxDisplayListItem(parent), m_circle(circle) {}
  const HyGeCircArc3d& GetCircle() const { return m_circle; }

 private:
  HyGeCircArc3d m_circle;
};
