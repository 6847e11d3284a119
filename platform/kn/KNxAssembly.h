#pragma once
// The design-data component of an assembly document (HJxAssmDoc::GetAssembly).
#include "platform/kn/KNxComponent.h"

class KNxAssembly : public KNxComponent {
 public:
  KNxAssembly() = default;
};
