/*
 * The static pointer owns the collection, so any pointer obtained from GetInstance dangles once
 * DestroyInstance has run.
 */
#include "services/TranslationErrorsSingleton.h"

std::unique_ptr<QLxTranslationErrors> TranslationErrorsSingleton::m_pQLxTranslationErrors;

QLxTranslationErrors* TranslationErrorsSingleton::GetInstance() {
  if (!m_pQLxTranslationErrors) m_pQLxTranslationErrors.reset(new QLxTranslationErrors());
  return m_pQLxTranslationErrors.get();
}

void TranslationErrorsSingleton::DestroyInstance() { m_pQLxTranslationErrors.reset(); }
