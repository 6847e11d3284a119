#pragma once
// The collector of a derived assembly that holds one occurrence's derived data.
#include "platform/kn/KNxParentNode.h"

class KNxDerivedOccDataCollector : public KNxParentNode {
 public:
  using KNxParentNode::KNxParentNode;
};
