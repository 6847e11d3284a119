/*
 * Forwards both accessors to the automation host; converting IDispatch to IUnknown needs the
 * complete type.
 */
#include "platform/yk/YKxSceneDoc.h"

#include "platform/com/IDispatch.h"

IDispatch* YKxSceneDoc::GetIDispatch(bool addRef) { return m_automation.GetIDispatch(addRef); }

IUnknown* YKxSceneDoc::GetControllingUnknown() { return m_automation.GetIDispatch(false); }
