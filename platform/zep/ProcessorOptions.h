#pragma once
// Options of one translation run: the kinds of objects wanted (FilterOptions)
// and whether the framework writes a journal of the run, and where. The
// translator owns the object and hands it to the TranslationProcessor, which
// only reads it. SetWantJournal writes the journal line
// "SetWantJournal(true|false, <folder>)".
#include "platform/zep/FilterOptions.h"
#include "platform/zep/UTF16String.h"

namespace ZEP {

class ProcessorOptions : public FilterOptions {
 public:
  // `folder` names where the journal goes; it is kept whatever `want` is.
  void SetWantJournal(bool want, const UTF16String& folder);
  bool WantJournal() const { return m_journal; }
  const UTF16String& JournalFolder() const { return m_journalFolder; }

 private:
  bool m_journal = false;
  UTF16String m_journalFolder;
};

}  // namespace ZEP
