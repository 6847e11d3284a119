#pragma once
// The design-data part of a part document (KYxPartDoc::GetPart): the key under
// which the import-file-object helper gathers what was imported into it.
#include "platform/kn/KNxComponent.h"

class KNxPart : public KNxComponent {
 public:
  KNxPart() = default;
};
