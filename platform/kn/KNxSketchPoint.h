#pragma once
// The directed constraint that carries a sketch point into other features.
#include "platform/kn/KNxDirectedConstraint.h"

class KNxSketchPoint : public KNxDirectedConstraint {
 public:
  using KNxDirectedConstraint::KNxDirectedConstraint;
};
