/*
 * Creates the shared report on first request and clears the pointer when deleting it, so a later
 * request builds a new one with its own options.
 */
#include "report/QLxTransReportSingleton.h"

#include "report/QLxTransReportBase.h"

QLxTransReportBase* QLxTransReportSingleton::m_pOnlyTranslationReport = nullptr;

QLxTransReportBase* QLxTransReportSingleton::GetTranslationReport(QLxOptionsManager* options) {
  if (!m_pOnlyTranslationReport) m_pOnlyTranslationReport = new QLxTransReportBase(options);
  return m_pOnlyTranslationReport;
}

void QLxTransReportSingleton::Destroy() {
  delete m_pOnlyTranslationReport;
  m_pOnlyTranslationReport = nullptr;
}
