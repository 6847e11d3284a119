#pragma once
// The directed constraint that promotes a sketch point to an annotation
// anchor; the anchor (LWx3daAnchorPoint) follows it in the successor graph.
#include "platform/kn/KNxDirectedConstraint.h"

class LWx3daPromotedSketchAnchorPointConstraint : public KNxDirectedConstraint {
 public:
  using KNxDirectedConstraint::KNxDirectedConstraint;
};
