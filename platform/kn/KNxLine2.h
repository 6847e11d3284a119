#pragma once
// A straight line of a planar sketch between two of its points (its uses).
#include "platform/kn/KNxCurve2.h"

class KNxLine2 : public KNxCurve2 {
 public:
  using KNxCurve2::KNxCurve2;

  // Its first and second points used (empty when missing).
  NHeRef<KNxPoint2> GetStartPoint() const { return GetUses().size() > 0 ? GetUses()[0] : NHeRef<KNxPoint2>(); }
  NHeRef<KNxPoint2> GetEndPoint() const { return GetUses().size() > 1 ? GetUses()[1] : NHeRef<KNxPoint2>(); }
};
