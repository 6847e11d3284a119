#include "platform/msxml/CompiledStylesheet.h"

#include <libxml/tree.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>

#include <mutex>

#include "platform/msxml/XsltSession.h"

namespace msxml {

std::shared_ptr<const CompiledStylesheet> CompiledStylesheet::Compile(_xmlDoc* document,
                                                                     XsltSession& session,
                                                                     std::wstring& reason) {
  if (!document) {
    reason = L"the document is empty";
    return nullptr;
  }
  // libxslt takes the document it compiles (it strips blanks from it, and
  // frees it with the stylesheet), so it gets a copy.
  xmlDocPtr copy = xmlCopyDoc(document, 1);
  if (!copy) {
    reason = L"out of memory";
    return nullptr;
  }
  xsltStylesheetPtr stylesheet = xsltParseStylesheetDoc(copy);
  if (!stylesheet || stylesheet->errors != 0) {
    if (stylesheet)
      xsltFreeStylesheet(stylesheet);
    else
      xmlFreeDoc(copy);
    reason = session.FirstError().empty() ? L"the document is not a stylesheet" : session.FirstError();
    return nullptr;
  }
  return std::shared_ptr<const CompiledStylesheet>(new CompiledStylesheet(stylesheet));
}

// The compiled stylesheet shares the dictionary of the document it came from,
// which a transform on another thread may be adding to.
CompiledStylesheet::~CompiledStylesheet() {
  std::lock_guard guard(LibraryLock());
  xsltFreeStylesheet(m_stylesheet);
}

}  // namespace msxml
