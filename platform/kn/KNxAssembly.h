#pragma once
// A design-data assembly: the component an assembly document holds
// (HJxAssmDoc::GetAssembly). The occurrences the host's assembly snapshot lists
// for it are the host's knowledge (KNxAssemblyOccurrences).
#include "platform/kn/KNxComponent.h"

class KNxAssembly : public KNxComponent {
 public:
  KNxAssembly() = default;
};
