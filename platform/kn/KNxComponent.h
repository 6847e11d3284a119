#pragma once
// A design-data component: the part or assembly that a document holds
// (YKxSceneDoc::GetComponent).
#include "platform/nhe/NHeIDed.h"

class KNxComponent : public NHeIDed {
 public:
  KNxComponent() = default;
};
