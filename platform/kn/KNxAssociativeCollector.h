#pragma once
// The collector that an associative import leaves in a file representation: it
// gathers the components imported from the foreign file. The common-modeling
// library (Brenvik) finds it and the file path of each imported component.
#include "platform/nhe/NHeIDed.h"

class KNxAssociativeCollector : public NHeIDed {
 public:
  KNxAssociativeCollector() = default;
};
