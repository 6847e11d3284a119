#pragma once
// The stand-in host's automation document (see AutomationDocument.h) of one
// document. The document's AutomationDocumentHost makes it and holds one
// reference; once the document dies the object is told to forget it and every
// member answers E_UNEXPECTED.
// It answers the document-kind interface of its type code only (part,
// assembly, 0x3004, 0x3005); its vtable members journal their calls and fail
// by name (standin::FailNext("Document::get_Application"), ...).
#include "platform/automation/AutomationDocument.h"
#include "platform/automation/AutomationInterfaces.h"
#include "platform/com/DispatchObject.h"

class AutomationDocumentHost;

class AutomationDocumentObject
    : public DispatchObject<YKxAutomationPartDocument, YKxAutomationAssemblyDocument, YKxAutomationDocument3004,
                            YKxAutomationDocument3005, YKxInternalDocument> {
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

  HRESULT get_DocumentType(LONG* type) override;
  HRESULT get_Application(IDispatch** application) override;
  HRESULT get_InternalName(BSTR* name) override;
  HRESULT get_Views(YKxAutomationViews** views) override;
  HRESULT get_PartComponentDefinition(YKxAutomationPartComponentDefinition** definition) override;
  HRESULT get_AssemblyComponentDefinition(YKxAutomationAssemblyComponentDefinition** definition) override;
  HRESULT get_DisplaySettings(YKxAutomationDisplaySettings** settings) override;
  HRESULT get_UnitsOfMeasure(YKxAutomationUnitsOfMeasure** units) override;

  // The object as its plain document interface.
  YKxAutomationDocument* AsDocument() { return static_cast<YKxAutomationPartDocument*>(this); }

 private:
  ~AutomationDocumentObject() override = default;

  LONG documentType() const;
  HRESULT fullFileName(VARIANT* result) const;
  HRESULT referencedDocuments(VARIANT* result);
  // E_UNEXPECTED once the document is gone, else the journaled call's answer.
  HRESULT vtableCall(const char* call) const;

  AutomationDocumentHost* m_host;
};
