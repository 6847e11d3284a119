#pragma once
// The geometry library's 2D curve: the twin of HyGeCurve3d in a plane. Closed
// when its ends meet within the tolerance (arcs: also a full sweep).
#include "platform/hyge/HyGeVector2d.h"

class HyGeCurve2d {
 public:
  virtual ~HyGeCurve2d() = default;
  virtual HyGePoint2d startPoint() const = 0;
  virtual HyGePoint2d endPoint() const = 0;
  virtual bool isClosed(const HyGeTol& tol = HyGeContext::gTol) const {
    return startPoint().isEqualTo(endPoint(), tol);
  }

 protected:
  HyGeCurve2d() = default;
  HyGeCurve2d(const HyGeCurve2d&) = default;
  HyGeCurve2d& operator=(const HyGeCurve2d&) = default;
};
