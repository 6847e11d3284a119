#pragma once
// The scene node of a mesh feature (KNxMeshFeature), found in the scene tag map
// under kJPxMeshFeatureTag: its children are the body nodes that show its mesh
// (JPxMeshBodyNode; one for a mesh the mesh requests made), in the node's
// segment.
#include "platform/jp/JPxGroupNode.h"

inline constexpr int kJPxMeshFeatureTag = 22;

class JPxMeshFeatureNode : public JPxGroupNode {
 public:
  using JPxGroupNode::JPxGroupNode;
};
