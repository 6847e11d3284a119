#pragma once
// The scene node of a welding symbol. A plain ("dumb") welding symbol is one
// drawn without a weld feature behind it.
#include "platform/jp/JPxSceneNode.h"

class HVxWeldSymbolNode : public JPxSceneNode {
 public:
  HVxWeldSymbolNode(LONG nodeId, bool dumb) : JPxSceneNode(nodeId), m_dumb(dumb) {}
  bool IsDumbWeldingSymbol() const { return m_dumb; }

 private:
  bool m_dumb;
};
