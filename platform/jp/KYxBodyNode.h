#pragma once
// The scene node of a body.
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxBody.h"
#include <utility>

#include "platform/nhe/NHeRef.h"

class KYxBodyNode : public JPxSceneNode {
 public:
  KYxBodyNode(LONG nodeId, NHeRef<KNxBody> body) : JPxSceneNode(nodeId), m_body(std::move(body)) {}
  NHeRef<KNxBody> GetBody() const { return m_body; }

 private:
  NHeRef<KNxBody> m_body;
};
