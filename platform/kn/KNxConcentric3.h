#pragma once
// A 3D sketch constraint that keeps a point at the centre of a curve. It is a
// coincidence of the point with the curve's centre, so a query for
// coincidences finds it too.
#include "platform/kn/KNxCoincident3.h"

class KNxConcentric3 : public KNxCoincident3 {
 public:
  using KNxCoincident3::KNxCoincident3;
};
