#pragma once
// A part derived from another part: holds the nodes it brought in.
#include "platform/kn/KNxParentNode.h"

class KNxDerivedPart : public KNxParentNode {
 public:
  using KNxParentNode::KNxParentNode;
};
