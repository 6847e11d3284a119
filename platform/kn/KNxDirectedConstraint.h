#pragma once
// A directed constraint of a fragment: an object that follows the geometry it
// hangs on in the fragment's successor graph. Sketch points and curves of a
// 2D sketch's constraint network, and promoted annotation anchors, are kinds
// of it.
#include "platform/kn/KNxObject.h"

class KNxDirectedConstraint : public KNxObject {
 public:
  using KNxObject::KNxObject;
};
