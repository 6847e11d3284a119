#include "platform/yk/YKxSceneDoc.h"

IDispatch* YKxSceneDoc::GetIDispatch(bool addRef) { return m_automation.GetIDispatch(addRef); }
