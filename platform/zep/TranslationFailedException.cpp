/*
 * Fixes the message text of a failed translation; Clone copies through the concrete type, so the
 * copy keeps its dynamic type.
 */
#include "platform/zep/TranslationFailedException.h"

namespace ZEP {

TranslationFailedException::TranslationFailedException(ComponentRoleEnum reporter)
    : Exception(reporter, "translation failed") {}

TranslationFailedException::~TranslationFailedException() = default;

TranslationFailedException* TranslationFailedException::Clone() const {
  return new TranslationFailedException(*this);
}

}  // namespace ZEP
