#pragma once
// The scene node of a body, found in the scene tag map under kTagType. It
// shows its design body (GetBody) and carries what the host keeps for the
// shown body: its visibility (shown until set), its colour style (empty: none),
// a 32-bit value of the host's, the modeler body it draws (empty until set)
// and, for a body shown through another node, that surrogate node
// (HasSurrogateNode; GetSurrogateNode is null when the surrogate is gone).
#include <utility>

#include "platform/jp/JPxSceneNode.h"
#include "platform/kernel/PYxTypes.h"
#include "platform/kn/KNxBody.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxRenderingStyle.h"

class KYxBodyNode : public JPxSceneNode {
 public:
  static constexpr int kTagType = 15;

  KYxBodyNode(LONG nodeId, NHeRef<KNxBody> body) : JPxSceneNode(nodeId), m_body(std::move(body)) {}
  NHeRef<KNxBody> GetBody() const { return m_body; }

  bool IsVisible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }
  NHeRef<YKxRenderingStyle> GetColor() const { return m_color; }
  void SetColor(const NHeRef<YKxRenderingStyle>& color) { m_color = color; }
  ULONG GetBodyNodeValue() const { return m_value; }
  void SetBodyNodeValue(ULONG value) { m_value = value; }
  PYxBODY GetModelerBody() const { return m_modelerBody; }
  void SetModelerBody(const PYxBODY& body) { m_modelerBody = body; }
  bool HasSurrogateNode() const { return m_hasSurrogate; }
  KYxBodyNode* GetSurrogateNode() const { return m_surrogate.GetTarget(); }
  void SetSurrogateNode(KYxBodyNode* surrogate) {
    m_hasSurrogate = true;
    m_surrogate = NHeRef<KYxBodyNode>(surrogate);
  }

 private:
  // What an export reads of every body node comes first, beside the base's
  // members, so that a walk over many nodes reads few lines of each.
  ULONG m_value = 0;
  bool m_visible = true;
  bool m_hasSurrogate = false;
  PYxBODY m_modelerBody;
  NHeRef<KNxBody> m_body;
  NHeRef<YKxRenderingStyle> m_color;
  NHeRef<KYxBodyNode> m_surrogate;
};
