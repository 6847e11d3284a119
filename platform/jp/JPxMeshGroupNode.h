#pragma once
// The scene node of a part's mesh folder: its children are the scene nodes of
// the folder's mesh features (JPxMeshFeatureNode).
#include "platform/jp/JPxSceneGroupNode.h"

class JPxMeshGroupNode : public JPxSceneGroupNode {
 public:
  using JPxSceneGroupNode::JPxSceneGroupNode;
};
