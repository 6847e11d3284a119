/*
 * Finds the object's document, then asks it; null at either step gives null.
 */
#include "platform/nhe/NHeInterfaceSet.h"

#include "platform/yk/KJxDocUtil.h"
#include "platform/yk/YKxSceneDoc.h"

YKx::InterfaceSet* NHe::InterfaceSet(const NHeIDed* object) {
  YKxSceneDoc* document = object ? KJxDocUtil::DocumentOf(object) : nullptr;
  return document ? document->GetInterfaceSet() : nullptr;
}
