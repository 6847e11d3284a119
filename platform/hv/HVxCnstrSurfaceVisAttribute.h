#pragma once
// The attribute of a part's root scene node that says whether the part's
// surfaces are shown: a value of the host's, 0 when all surfaces are hidden.
#include "platform/jp/JPxSceneAttr.h"

class HVxCnstrSurfaceVisAttribute : public JPxSceneAttr {
 public:
  explicit HVxCnstrSurfaceVisAttribute(int value) : JPxSceneAttr(kConstrainedSurfaceVisibilityKind), m_value(value) {}
  int GetValue() const { return m_value; }

 private:
  int m_value;
};
