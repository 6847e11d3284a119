#pragma once
// A solid or surface body of a design: a feature-tree node (KNxNode) of its own
// kind, so a body reference never views another node.
#include "platform/kn/KNxNode.h"

class KNxBody : public KNxNode {
 public:
  using KNxNode::KNxNode;
};
