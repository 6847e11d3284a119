#pragma once
// The scene node of a 3D annotation.
#include "platform/jp/JPxSceneNode.h"

class HVx3DAnnotationNode : public JPxSceneNode {
 public:
  using JPxSceneNode::JPxSceneNode;
};
