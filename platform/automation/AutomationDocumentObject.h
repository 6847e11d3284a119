#pragma once
// The stand-in host's automation document (see AutomationDocument.h) of one
// document. The document's AutomationDocumentHost makes it and holds one
// reference; once the document dies the object is told to forget it and every
// member answers E_UNEXPECTED.
#include "platform/automation/AutomationDocument.h"
#include "platform/com/DispatchObject.h"

class AutomationDocumentHost;

class AutomationDocumentObject : public DispatchObject<YKxAutomationDocument, YKxInternalDocument> {
 public:
  explicit AutomationDocumentObject(AutomationDocumentHost* host) : m_host(host) {}

  void ForgetDocument() { m_host = nullptr; }
  // Whether a member of this object, or of a collection it gave, may answer:
  // S_OK, E_UNEXPECTED once the document is gone, E_FAIL when a test made the
  // member fail.
  HRESULT MemberState(DISPID member) const;

  HRESULT QueryInterface(REFIID riid, void** object) override;
  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argError) override;
  HRESULT GetInternalDocument(YKxSceneDoc** document) override;

 private:
  ~AutomationDocumentObject() override = default;

  LONG documentType() const;
  HRESULT fullFileName(VARIANT* result) const;
  HRESULT referencedDocuments(VARIANT* result);

  AutomationDocumentHost* m_host;
};
