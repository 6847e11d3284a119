#pragma once
// The host's OLE helpers for a document's link/embed folder, the browser
// folder that holds its embedded items (fixed entries) and linked objects.
//  - GetLinkEmbedFolder gives the folder while the document holds at least
//    one entry; null for a document without entries and for null.
//  - RemoveOleLinkEntry removes every entry of exactly that name (case
//    counting), embedded or linked, and succeeds whether or not there was one;
//    journaled "RemoveOleLinkEntry <title> <name>". It fails with
//    YKX_E_NO_DOCUMENT for null, and as "HVxOleUtil::RemoveOleLinkEntry"
//    (YKX_E_CALL_FAILED, nothing removed).
// Items are added by executing a YKxCreateCntrItemRequest on the document.
#include <string>

#include "platform/pl/PLxEntry.h"
#include "platform/zox/ZOxResult.h"

class YKxSceneDoc;

class HVxOleUtil {
 public:
  static PLxFolderEntry* GetLinkEmbedFolder(YKxSceneDoc* doc);
  static ZOxResult RemoveOleLinkEntry(YKxSceneDoc* doc, const std::wstring& name);
};
