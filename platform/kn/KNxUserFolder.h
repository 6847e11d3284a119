#pragma once
// A folder the user made in the browser; it holds other browser nodes.
#include "platform/kn/KNxParentNode.h"

class KNxUserFolder : public KNxParentNode {
 public:
  using KNxParentNode::KNxParentNode;
};
