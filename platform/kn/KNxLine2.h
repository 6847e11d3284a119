#pragma once
// A straight line of a planar sketch between two of its points.
#include "platform/kn/KNxCurve2.h"

class KNxLine2 : public KNxCurve2 {
 public:
  using KNxCurve2::KNxCurve2;
};
