#pragma once
// The host geometry library's 3D curve: the base of every curve class. Callers
// hold curves by pointer to this base, tell the classes apart by kind
// (isKindOf) and read the ends each class computes. A curve is closed when
// its ends meet within the tolerance (a circle or ellipse: also a full sweep).
#include "platform/hyge/HyGeEntity3d.h"
#include "platform/hyge/HyGeVector3d.h"

class HyGeCurve3d : public HyGeEntity3d {
 public:
  virtual HyGePoint3d startPoint() const = 0;
  virtual HyGePoint3d endPoint() const = 0;
  virtual bool isClosed(const HyGeTol& tol = HyGeContext::gTol) const {
    return startPoint().isEqualTo(endPoint(), tol);
  }

 protected:
  HyGeCurve3d() = default;
  HyGeCurve3d(const HyGeCurve3d&) = default;
  HyGeCurve3d& operator=(const HyGeCurve3d&) = default;
};
