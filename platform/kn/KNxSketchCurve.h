#pragma once
// The directed constraint that carries a sketch curve into other features.
#include "platform/kn/KNxDirectedConstraint.h"

class KNxSketchCurve : public KNxDirectedConstraint {
 public:
  using KNxDirectedConstraint::KNxDirectedConstraint;
};
