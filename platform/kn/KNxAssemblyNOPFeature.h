#pragma once
// The assembly's end-of-features marker: a feature-tree node that holds no
// geometry back.
#include "platform/kn/KNxNode.h"

class KNxAssemblyNOPFeature : public KNxNode {
 public:
  using KNxNode::KNxNode;
};
