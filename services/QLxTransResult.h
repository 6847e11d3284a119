#pragma once
// The result class of translation results: the codes translators and the report
// add to a translation's message list (QLxTransErrorList). Numbered 2 in every
// process.
#include "services/QLxErrorClass.h"

class QLxTransResult {
 public:
  static QLxErrorClass GetErrorClass();
};

// Adds the translation-result ids to the resource-id map. Called by the module
// at attach, which then fills the report caption map.
void InitTransResultResMap();
