#pragma once
// The one translation-error collection of the process. GetInstance creates it on
// first use and hands out the same one until DestroyInstance deletes it; the next
// GetInstance then starts an empty one. Not locked: one translation at a time.
#include <memory>

#include "services/QLxTranslationErrors.h"

class TranslationErrorsSingleton {
 public:
  static QLxTranslationErrors* GetInstance();
  static void DestroyInstance();

 private:
  static std::unique_ptr<QLxTranslationErrors> m_pQLxTranslationErrors;
};
