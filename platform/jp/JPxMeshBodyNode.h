#pragma once
// The scene node of one mesh body: the indexed meshes that draw it
// (JPxDisplayListIndexedMesh, made in the node's segment) and whether its
// edges are left out of its display (IgnoreEdge; set when the mesh feature is
// made).
#include <vector>

#include "platform/jp/JPxDisplayListIndexedMesh.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeRef.h"

class JPxMeshBodyNode : public JPxSceneNode {
 public:
  explicit JPxMeshBodyNode(LONG nodeId, bool ignoreEdge = false) : JPxSceneNode(nodeId), m_ignoreEdge(ignoreEdge) {}

  const std::vector<NHeRef<JPxDisplayListIndexedMesh>>& GetIndexedMeshes() const { return m_meshes; }
  void SetIndexedMeshes(std::vector<NHeRef<JPxDisplayListIndexedMesh>> meshes) { m_meshes = std::move(meshes); }
  bool IgnoreEdge() const { return m_ignoreEdge; }
  void SetIgnoreEdge(bool ignore) { m_ignoreEdge = ignore; }

 private:
  std::vector<NHeRef<JPxDisplayListIndexedMesh>> m_meshes;
  bool m_ignoreEdge;
};
