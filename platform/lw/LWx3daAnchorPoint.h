#pragma once
// The anchor of a 3D annotation: an object of a fragment that follows, in the
// fragment's successor graph, the geometry (or the directed constraint of it)
// the annotation is attached to.
#include "platform/kn/KNxObject.h"

class LWx3daAnchorPoint : public KNxObject {
 public:
  using KNxObject::KNxObject;
};
