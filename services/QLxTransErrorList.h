#pragma once
// The message list of one translation (one list per input file in the report),
// of the translation-result class.
#include "services/QLxErrorListBase.h"
#include "services/QLxTransResult.h"

class QLxTransErrorList : public QLxErrorListBase {
 public:
  QLxTransErrorList() : QLxErrorListBase(QLxTransResult::GetErrorClass()) {}
  QLxTransErrorList(const QLxTransErrorList&) = default;
  QLxTransErrorList& operator=(const QLxTransErrorList&) = default;
};
