#pragma once
// The scene node of a client feature: made by BuildSceneNode in the document's
// segment (the feature's custom-graphics node is then attached to it). Children
// are referred to, not owned.
#include <vector>

#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeRef.h"

class HVxSceneDoc;
class KNxClientFeature;
class KNxComponent;

class HVxClientFeatureNode : public JPxSceneNode {
 public:
  HVxClientFeatureNode(KNxClientFeature* feature, bool flag);

  // The feature's scene node, or null for a missing argument (fails as
  // "HVxClientFeatureNode::BuildSceneNode"). The flag is the host's. Journaled
  // "BuildSceneNode <0|1>".
  static HVxClientFeatureNode* BuildSceneNode(KNxComponent* component, HVxSceneDoc* document,
                                              KNxClientFeature* feature, bool flag);

  const NHeRef<KNxClientFeature>& GetFeature() const { return m_feature; }
  bool GetFlag() const { return m_flag; }
  void AddChild(JPxSceneNode* child) {
    if (child) m_children.emplace_back(child);
  }
  const std::vector<NHeRef<JPxSceneNode>>& GetChildren() const { return m_children; }

 private:
  NHeRef<KNxClientFeature> m_feature;
  bool m_flag;
  std::vector<NHeRef<JPxSceneNode>> m_children;
};
