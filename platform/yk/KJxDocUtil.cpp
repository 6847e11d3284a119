#include "platform/yk/KJxDocUtil.h"

#include "platform/yk/KJxUtil.h"

YKxSceneDoc* KJxDocUtil::DocumentOf(const NHeIDed* object) { return KJxUtil::GetOwningDocument(object); }
