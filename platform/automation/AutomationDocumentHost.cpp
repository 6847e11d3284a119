/*
 * Makes a document's automation object on first request, keeps one reference to it, and cuts its
 * link to the document on destruction.
 */
#include "platform/automation/AutomationDocumentHost.h"

#include "platform/automation/AutomationDocumentObject.h"

AutomationDocumentHost::~AutomationDocumentHost() {
  if (!m_object) return;
  // Must precede Release, which may destroy the object.
  m_object->ForgetDocument();
  m_object->Release();
}

IDispatch* AutomationDocumentHost::GetIDispatch(bool addRef) {
  if (!m_settings.available) return nullptr;
  if (!m_object) m_object = new AutomationDocumentObject(this);
  IDispatch* dispatch = m_object->AsDocument();
  if (addRef) dispatch->AddRef();
  return dispatch;
}
