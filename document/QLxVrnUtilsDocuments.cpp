// Finding, creating and opening the host's documents.
#include "document/QLxVrnUtils.h"

#include "platform/mfc/CString.h"

YKxSceneDoc* QLxVrnUtils::IsOpenInDocument(QLxOptionsManager* /*options*/, CString& name,
                                           bool /*assembly*/, bool /*both*/) {
  // The name the caller compares with is the part behind the last backslash.
  int slash = name.ReverseFind(L'\\');
  if (slash >= 0) name = name.Mid(slash + 1);
  // Walking the host's document templates for a matching open document comes
  // with the document manager; until then no document is open for a translation.
  return nullptr;
}
