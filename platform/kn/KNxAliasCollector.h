#pragma once
// A collector of alias nodes of a part: holds them.
#include "platform/kn/KNxParentNode.h"

class KNxAliasCollector : public KNxParentNode {
 public:
  using KNxParentNode::KNxParentNode;
};
