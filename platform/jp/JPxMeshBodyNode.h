#pragma once
// The scene node of one mesh body: the indexed meshes that draw it
// (JPxDisplayListIndexedMesh, made in the node's segment) and whether its
// edges are drawn (IgnoresEdges: not drawn).
#include <vector>

#include "platform/jp/JPxDisplayListIndexedMesh.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeRef.h"

class JPxMeshBodyNode : public JPxSceneNode {
 public:
  using JPxSceneNode::JPxSceneNode;

  const std::vector<NHeRef<JPxDisplayListIndexedMesh>>& GetIndexedMeshes() const { return m_meshes; }
  void SetIndexedMeshes(std::vector<NHeRef<JPxDisplayListIndexedMesh>> meshes) { m_meshes = std::move(meshes); }
  bool IgnoresEdges() const { return m_ignoreEdges; }
  void SetIgnoreEdges(bool ignore) { m_ignoreEdges = ignore; }

 private:
  std::vector<NHeRef<JPxDisplayListIndexedMesh>> m_meshes;
  bool m_ignoreEdges = false;
};
