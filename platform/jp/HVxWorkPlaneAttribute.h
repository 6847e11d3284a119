#pragma once
// The work-plane attributes of a work-plane scene node: the attribute of a user's
// work plane, and the two classes derived from it for the origin's work planes
// and those of a user coordinate system. Callers that need one kind test the
// exact class.
#include "platform/jp/JPxSceneAttr.h"

class HVxWorkPlaneAttribute : public JPxSceneAttr {
 public:
  HVxWorkPlaneAttribute() : JPxSceneAttr(kWorkFeatureKind) {}
};

class HVxOriginWorkPlaneAttribute : public HVxWorkPlaneAttribute {};

class HVxUCSWorkPlaneAttribute : public HVxWorkPlaneAttribute {};
