#pragma once
// The scene node of a mesh feature (KNxMeshFeature), found in the scene tag map
// under kJPxMeshFeatureTag: the body nodes that show its mesh (one for a mesh
// the mesh requests made), in the node's segment.
#include <vector>

#include "platform/jp/JPxMeshBodyNode.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeRef.h"

inline constexpr int kJPxMeshFeatureTag = 22;

class JPxMeshFeatureNode : public JPxSceneNode {
 public:
  using JPxSceneNode::JPxSceneNode;

  const std::vector<NHeRef<JPxMeshBodyNode>>& GetBodyNodes() const { return m_bodies; }
  void SetBodyNodes(std::vector<NHeRef<JPxMeshBodyNode>> bodies) { m_bodies = std::move(bodies); }

 private:
  std::vector<NHeRef<JPxMeshBodyNode>> m_bodies;
};
