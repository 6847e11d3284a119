#pragma once
// The scene node of a part: the part document's active part node
// (KYxPartDoc::GetActivePartNode), made with the document, and the top node of
// a part's scene path in an assembly. Its children are the part's displayed
// objects (mesh groups among them); its attribute stack carries the part's
// finishes (KYxFaceColorAttr).
#include "platform/jp/HVxComponentNode.h"

class KYxPartNode : public HVxComponentNode {
 public:
  using HVxComponentNode::HVxComponentNode;
};
