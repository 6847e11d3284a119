/*
 * Sifts the reported events for not-found files and stores each new name twice: in a vector that
 * keeps the order and in an index that tells whether the name is known.
 */
#include "services/QLxFileReferenceEventListener.h"

#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/FileException.h"

QLxFileReferenceEventListener::~QLxFileReferenceEventListener() = default;

void QLxFileReferenceEventListener::OnEvent(const ZEP::ExceptionEvent* event) {
  if (!event) return;
  const auto* fileError = dynamic_cast<const ZEP::FileException*>(event->ExceptionObject());
  if (!fileError || fileError->ErrorCode() != ZEP::FileException::kFileNotFound) return;
  const ZEP::UTF16String& name = fileError->FileName();
  if (name.empty()) return;
  // A file is mostly reported again straight away: that needs no lookup.
  if (!m_missingFiles.empty() && m_missingFiles.back() == name) return;
  // Both containers grow together: for A, B, A the third event passes the test above, as the last
  // name is B, and stops here.
  if (!m_seen.Insert(name).second) return;
  m_missingFiles.push_back(name);
}

bool QLxFileReferenceEventListener::AllMissingFiles(std::vector<ZEP::UTF16String>& out) const {
  if (m_missingFiles.empty()) return false;
  out.insert(out.end(), m_missingFiles.begin(), m_missingFiles.end());
  return true;
}
