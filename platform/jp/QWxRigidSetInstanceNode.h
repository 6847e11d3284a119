#pragma once
// The instance node of a rigid set: a placed copy of a sketch definition.
#include "platform/jp/JPxInstanceNode.h"

class QWxRigidSetInstanceNode : public JPxInstanceNode {
 public:
  using JPxInstanceNode::JPxInstanceNode;
};
