/*
 * Looks up and edits a document's OLE folder through DocOleAccess, handing back the document's own
 * folder rather than a copy.
 */
#include "platform/hv/HVxOleUtil.h"

#include "platform/hv/HVxOleEntries.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxResultCodes.h"

using standin::detail::DocOleAccess;

PLxFolderEntry* HVxOleUtil::GetLinkEmbedFolder(YKxSceneDoc* doc) {
  if (!doc) return nullptr;
  PLxFolderEntry& folder = DocOleAccess::Folder(*doc);
  return folder.ChildCount() ? &folder : nullptr;
}

const standin::detail::FailurePoint g_failsRemoveOleLinkEntry("HVxOleUtil::RemoveOleLinkEntry");

ZOxResult HVxOleUtil::RemoveOleLinkEntry(YKxSceneDoc* doc, const std::wstring& name) {
  // The forced failure is tested before the null check and the journal, so such a call records
  // nothing.
  if (standin::detail::ShouldFail("HVxOleUtil::RemoveOleLinkEntry"))
    return ZOX_ERROR_RESULT(YKX_E_CALL_FAILED);
  if (!doc) return ZOX_ERROR_RESULT(YKX_E_NO_DOCUMENT);
  standin::detail::Record("RemoveOleLinkEntry " + standin::detail::Narrow(doc->GetTitle()) + " " +
                          standin::detail::Narrow(name));
  PLxFolderEntry& folder = DocOleAccess::Folder(*doc);
  // Counting down keeps a removal from shifting entries still to be checked: with two matches at 1
  // and 2, 2 goes first.
  for (std::size_t i = folder.ChildCount(); i-- > 0;)
    if (DocOleAccess::EntryName(folder.Child(i)) == name) folder.RemoveChild(i);
  return ZOxResult();
}
