#pragma once
// A 3D sketch of a part's feature tree (a node of its own kind).
#include "platform/kn/KNxNode.h"

class KNxSketch3d : public KNxNode {
 public:
  using KNxNode::KNxNode;
};
