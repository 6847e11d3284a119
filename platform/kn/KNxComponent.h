#pragma once
// A design-data component: the part or assembly that a document holds
// (YKxSceneDoc::GetComponent). Its features live in its fragment
// (KNxComplexTemplate::GetFragment).
#include "platform/kn/KNxComplexTemplate.h"

class KNxComponent : public KNxComplexTemplate {
 public:
  KNxComponent() = default;
};
