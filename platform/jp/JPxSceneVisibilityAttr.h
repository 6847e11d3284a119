#pragma once
// The visibility attribute of a scene node: whether the node is shown.
#include "platform/jp/JPxSceneAttr.h"

class JPxSceneVisibilityAttr : public JPxSceneAttr {
 public:
  explicit JPxSceneVisibilityAttr(bool visible) : JPxSceneAttr(kVisibilityKind), m_visible(visible) {}
  bool IsVisible() const { return m_visible; }

 private:
  bool m_visible;
};
