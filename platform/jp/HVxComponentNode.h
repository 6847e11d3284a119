#pragma once
// The scene node of an assembly's component occurrence.
#include "platform/jp/JPxGroupNode.h"

class HVxComponentNode : public JPxGroupNode {
 public:
  using JPxGroupNode::JPxGroupNode;
};
