#pragma once
// The translation as a whole failed (as opposed to one file of it).
#include "platform/zep/Exception.h"

namespace ZEP {

class TranslationFailedException : public Exception {
 public:
  explicit TranslationFailedException(ComponentRoleEnum reporter = kComponentRoleUnknown);
  ~TranslationFailedException() override;

  TranslationFailedException* Clone() const override;
};

}  // namespace ZEP
