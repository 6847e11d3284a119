/*
 * Stores the journal choice and records it as one line, with the folder converted to UTF-8 because
 * the line is a narrow string.
 */
#include "platform/zep/ProcessorOptions.h"

#include <string>

#include "platform/standin/Controls.h"
#include "platform/zep/UTF8String.h"

namespace ZEP {

void ProcessorOptions::SetWantJournal(bool want, const UTF16String& folder) {
  m_journal = want;
  m_journalFolder = folder;
  standin::detail::Record(std::string("SetWantJournal(") + (want ? "true, " : "false, ") + UTF8String(folder).str() +
                          ")");
}

}  // namespace ZEP
