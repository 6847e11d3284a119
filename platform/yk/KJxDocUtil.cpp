#include "platform/yk/KJxDocUtil.h"

#include "platform/standin/YkControls.h"
#include "platform/yk/KJxUtil.h"

YKxSceneDoc* KJxDocUtil::DocumentOf(const NHeIDed* object) { return KJxUtil::GetOwningDocument(object); }

YKxSceneDoc* KJxDocUtil::GetActiveServerDocument() { return standin::ActiveDocument(); }

YKxSceneDoc* KJxDocUtil::GetActiveDocument() { return standin::ActiveDocument(); }
