#pragma once
// The work-point attributes of a work-point scene node: the attribute of a user's
// work point, and the two classes derived from it for the origin's work points
// and those of a user coordinate system. Callers that need one kind test the
// exact class.
#include "platform/jp/JPxSceneAttr.h"

class HVxWorkPointAttribute : public JPxSceneAttr {
 public:
  HVxWorkPointAttribute() : JPxSceneAttr(kWorkFeatureKind) {}
};

class HVxOriginWorkPointAttribute : public HVxWorkPointAttribute {};

class HVxUCSWorkPointAttribute : public HVxWorkPointAttribute {};
