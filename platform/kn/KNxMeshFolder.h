#pragma once
// A mesh folder (mesh group) of a part: a browser node that holds mesh
// features, labelled with the name it was made with (its node name). Its scene
// node, a JPxMeshGroupNode, is found in the scene tag map under
// kJPxMeshGroupTag. Made by GVxMeshGroupCreateRequest in the document's segment
// and listed on the part (KNxPart::GetMeshFolders).
#include <string>
#include <vector>

#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"

class KNxMeshFeature;

class KNxMeshFolder : public KNxNode {
 public:
  using KNxNode::KNxNode;

  const std::wstring& GetBrowserLabel() const { return GetName(); }
  const std::vector<NHeRef<KNxMeshFeature>>& GetFeatures() const { return m_features; }
  void AddFeature(const NHeRef<KNxMeshFeature>& feature) { m_features.push_back(feature); }

 private:
  std::vector<NHeRef<KNxMeshFeature>> m_features;
};
