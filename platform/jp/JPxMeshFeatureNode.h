#pragma once
// The scene node of a mesh feature: its children are the feature's mesh
// bodies (JPxMeshBodyNode).
#include "platform/jp/JPxSceneGroupNode.h"

class JPxMeshFeatureNode : public JPxSceneGroupNode {
 public:
  using JPxSceneGroupNode::JPxSceneGroupNode;
};
