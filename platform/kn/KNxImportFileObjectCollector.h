#pragma once
// The browser collector of what a file import brought into a part.
#include "platform/kn/KNxParentNode.h"

class KNxImportFileObjectCollector : public KNxParentNode {
 public:
  using KNxParentNode::KNxParentNode;
};
