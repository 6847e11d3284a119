#pragma once
// A 3D sketch constraint that keeps a point on a curve.
#include "platform/kn/KNxConstraint3.h"

class KNxCoincident3 : public KNxConstraint3 {
 public:
  KNxCoincident3(const NHeRef<KNxFragment>& fragment, const NHeRef<KNxGeometry3>& point,
                 const NHeRef<KNxGeometry3>& curve)
      : KNxConstraint3(fragment, {point, curve}) {}
};
