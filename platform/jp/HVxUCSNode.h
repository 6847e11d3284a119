#pragma once
// The scene node of a user coordinate system: the component it belongs to and
// the design node of the UCS. A node made for a KNxUCS carries its node id;
// the scene tag map knows it under kTagType.
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxUCS.h"
#include <utility>

#include "platform/nhe/NHeRef.h"

class HVxUCSNode : public JPxSceneNode {
 public:
  HVxUCSNode(LONG nodeId, NHeRef<KNxComponent> component, NHeRef<KNxNode> ucs)
      : JPxSceneNode(nodeId), m_component(std::move(component)), m_ucs(std::move(ucs)) {}

  HVxUCSNode(NHeRef<KNxComponent> component, const NHeRef<KNxUCS>& ucs)
      : JPxSceneNode(ucs.HasTarget() ? static_cast<LONG>(ucs->GetNodeId()) : 0),
        m_component(std::move(component)),
        m_ucs(ucs) {}

  static constexpr int kTagType = 14;

  NHeRef<KNxComponent> GetComponent() const { return m_component; }
  NHeRef<KNxNode> GetUCS() const { return m_ucs; }

 private:
  NHeRef<KNxComponent> m_component;
  NHeRef<KNxNode> m_ucs;
};
