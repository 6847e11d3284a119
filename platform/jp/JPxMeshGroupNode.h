#pragma once
// The scene node of a mesh folder (KNxMeshFolder), found in the scene tag map
// under kJPxMeshGroupTag. Its children are the scene nodes of the folder's mesh
// features (JPxMeshFeatureNode). It keeps the texture images its meshes draw
// from: PushTextureImage(path) appends the image and answers its index (0, 1,
// ...); journaled "JPxMeshGroupNode::PushTextureImage <path>"; -1 when a test
// makes "JPxMeshGroupNode::PushTextureImage" fail.
#include <string>
#include <vector>

#include "platform/jp/JPxGroupNode.h"

class CString;

inline constexpr int kJPxMeshGroupTag = 21;

class JPxMeshGroupNode : public JPxGroupNode {
 public:
  using JPxGroupNode::JPxGroupNode;

  int PushTextureImage(const CString& path);
  const std::vector<std::wstring>& GetTextureImages() const { return m_images; }

 private:
  std::vector<std::wstring> m_images;
};
