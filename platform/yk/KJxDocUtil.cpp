/*
 * Finds documents by stored object, by database or by being active, leaving the answers to KJxUtil
 * and the open-document list.
 */
#include "platform/yk/KJxDocUtil.h"

#include "platform/standin/YkControls.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxSceneDoc.h"

YKxSceneDoc* KJxDocUtil::DocumentOf(const NHeIDed* object) { return KJxUtil::GetOwningDocument(object); }

YKxSceneDoc* KJxDocUtil::DocumentOf(const NHeDb* database) {
  // Without this, null could match a document that has no database.
  if (!database) return nullptr;
  for (YKxSceneDoc* document : standin::OpenDocuments())
    if (document->GetNHeDb() == database) return document;
  return nullptr;
}

YKxSceneDoc* KJxDocUtil::GetActiveServerDocument() { return standin::ActiveDocument(); }

YKxSceneDoc* KJxDocUtil::GetActiveDocument() { return standin::ActiveDocument(); }
