#pragma once
// A design-data fragment: the store part of a component that its features are
// made in (KNxComplexTemplate::GetFragment).
#include "platform/nhe/NHeIDed.h"

class KNxFragment : public NHeIDed {
 public:
  KNxFragment() = default;
};
