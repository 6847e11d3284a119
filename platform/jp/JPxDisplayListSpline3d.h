#pragma once
// A display-list item drawing a 3D NURBS curve (a copy of the given one).
#include "platform/hyge/HyGeNurbCurve3d.h"
#include "platform/jp/JPxDisplayListItem.h"

class JPxDisplayListSpline3d : public JPxDisplayListItem {
 public:
  JPxDisplayListSpline3d(JPxDisplayListItem* parent, const HyGeNurbCurve3d& curve)
      : JPxDisplayListItem(parent), m_curve(curve) {}

  const HyGeNurbCurve3d& GetSpline() const { return m_curve; }

 private:
  HyGeNurbCurve3d m_curve;
};
