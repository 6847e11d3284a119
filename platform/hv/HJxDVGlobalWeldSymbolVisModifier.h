#pragma once
// The global welding-symbol visibility modifier of a design view (type 32 or
// 64, as the host made it).
#include "platform/yk/YKxDesignViewModifier.h"

class HJxDVGlobalWeldSymbolVisModifier : public YKxDesignViewModifier {
 public:
  using YKxDesignViewModifier::YKxDesignViewModifier;
};
