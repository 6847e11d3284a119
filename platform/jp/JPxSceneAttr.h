#pragma once
// An attribute of a scene node (visibility, slicing, the work feature a node
// shows, ...). Each attribute class answers its kind; a node's attribute stack
// finds attributes by kind or by class, newest first.
#include "platform/nhe/NHeIDed.h"

class JPxSceneAttr : public NHeIDed {
 public:
  enum EKind : int {
    kVisibilityKind = 1,
    kSlicingKind = 2,
    kWorkFeatureKind = 3,
    kFaceColorKind = 4,
    kConstrainedSurfaceVisibilityKind = 5,
    kOccGraphicsKind = 10,
  };

  explicit JPxSceneAttr(EKind kind) : m_kind(kind) {}
  EKind GetKind() const { return m_kind; }

 private:
  EKind m_kind;
};
