#pragma once
// The work-axis attributes of a work-axis scene node: the attribute of a user's
// work axis, and the two classes derived from it for the origin's work axiss
// and those of a user coordinate system. Callers that need one kind test the
// exact class.
#include "platform/jp/JPxSceneAttr.h"

class HVxWorkAxisAttribute : public JPxSceneAttr {
 public:
  HVxWorkAxisAttribute() : JPxSceneAttr(kWorkFeatureKind) {}
};

class HVxOriginWorkAxisAttribute : public HVxWorkAxisAttribute {};

class HVxUCSWorkAxisAttribute : public HVxWorkAxisAttribute {};
