#pragma once
// A display-list item drawing a full ellipse (a copy of the given one).
#include "platform/hyge/HyGeEllipArc3d.h"
#include "platform/jp/JPxDisplayListItem.h"

class JPxDisplayListEllipse : public JPxDisplayListItem {
 public:
  JPxDisplayListEllipse(JPxDisplayListItem* parent, const HyGeEllipArc3d& ellipse)
      : JPxDisplayListItem(parent), m_ellipse(ellipse) {}
  const HyGeEllipArc3d& GetEllipse() const { return m_ellipse; }

 private:
  HyGeEllipArc3d m_ellipse;
};
