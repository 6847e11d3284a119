/*
 * Asks the framework's result its four questions once, at construction, so that readers of the
 * record need only the stored answers.
 */
#include "services/QLxFileQueryResult.h"

QLxFileQueryResult::QLxFileQueryResult(const ZEP::FileQueryResult* query) {
  if (!query) return;
  m_firstValueStatus = query->GetFirstValue(m_firstValue);
  m_assemblyStatus = query->IsAssembly(m_assembly);
  m_versionStatus = query->GetVersion(m_version);
  m_newerVersionStatus = query->GetNewerVersion(m_newerVersionText, m_newerVersion);
}
