#include "platform/automation/AutomationDocumentObject.h"

#include "platform/automation/AutomationDocumentHost.h"
#include "platform/automation/ReferencedDocumentsObject.h"
#include "platform/com/Bstr.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {
constexpr WORD kGet = DISPATCH_PROPERTYGET | DISPATCH_METHOD;
}  // namespace

HRESULT AutomationDocumentObject::MemberState(DISPID member) const {
  if (!m_host) return E_UNEXPECTED;
  return m_host->GetSettings().failingMembers.count(member) ? E_FAIL : S_OK;
}

HRESULT AutomationDocumentObject::QueryInterface(REFIID riid, void** object) {
  if (object && riid == uuidof<YKxInternalDocument>() && m_host &&
      m_host->GetSettings().internalInterface == AutomationDocumentHost::InternalInterface::Missing) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  return DispatchObject::QueryInterface(riid, object);
}

HRESULT AutomationDocumentObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                         VARIANT* result, EXCEPINFO*, UINT*) {
  if (member != DISPID_Document_Type && member != DISPID_Document_FullFileName &&
      member != DISPID_Document_ReferencedDocuments)
    return DISP_E_MEMBERNOTFOUND;
  if (!(flags & kGet)) return DISP_E_MEMBERNOTFOUND;
  if (!params) return E_INVALIDARG;
  if (params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
  if (!result) return E_POINTER;
  if (HRESULT state = MemberState(member); FAILED(state)) return state;
  VariantClear(result);
  switch (member) {
    case DISPID_Document_Type:
      result->vt = VT_I4;
      result->lVal = documentType();
      return S_OK;
    case DISPID_Document_FullFileName:
      return fullFileName(result);
    default:
      return referencedDocuments(result);
  }
}

HRESULT AutomationDocumentObject::GetInternalDocument(YKxSceneDoc** document) {
  if (!document) return E_POINTER;
  *document = nullptr;
  if (!m_host) return E_UNEXPECTED;
  if (m_host->GetSettings().internalInterface == AutomationDocumentHost::InternalInterface::Failing)
    return E_FAIL;
  *document = m_host->Document();
  return S_OK;
}

LONG AutomationDocumentObject::documentType() const {
  if (m_host->GetSettings().type) return *m_host->GetSettings().type;
  switch (m_host->Document()->GetDocumentType()) {
    case kYKxPartDocument:
      return kYKxAutomationPartDocument;
    case kYKxAssemblyDocument:
      return kYKxAutomationAssemblyDocument;
    default:
      return 0;
  }
}

HRESULT AutomationDocumentObject::fullFileName(VARIANT* result) const {
  const std::wstring& path = m_host->Document()->GetPathName();
  BSTR text = SysAllocStringLen(path.data(), static_cast<UINT>(path.size()));
  if (!text) return E_OUTOFMEMORY;
  result->vt = VT_BSTR;
  result->bstrVal = text;
  return S_OK;
}

HRESULT AutomationDocumentObject::referencedDocuments(VARIANT* result) {
  result->vt = VT_DISPATCH;
  result->pdispVal = new ReferencedDocumentsObject(this, m_host->GetSettings().referenced);
  return S_OK;
}
