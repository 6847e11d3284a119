/*
 * Serves a fixed list of document references to automation callers as a one-based collection.
 * Invoke filters member and flags, asks the owning automation document for its state, and then
 * gives the count or lets item resolve one reference to a dispatch interface. The owner is
 * referenced from constructor to destructor, so there is an object to ask for as long as the
 * collection lives.
 */
#include "platform/automation/ReferencedDocumentsObject.h"

#include "platform/automation/AutomationDocumentObject.h"
#include "platform/com/CComVariant.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {
constexpr WORD kGet = DISPATCH_PROPERTYGET | DISPATCH_METHOD;
}  // namespace

ReferencedDocumentsObject::ReferencedDocumentsObject(AutomationDocumentObject* owner,
                                                     std::vector<NHeRef<YKxSceneDoc>> documents)
    : m_owner(owner), m_documents(std::move(documents)) {
  m_owner->AddRef();
}

ReferencedDocumentsObject::~ReferencedDocumentsObject() { m_owner->Release(); }

HRESULT ReferencedDocumentsObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                          VARIANT* result, EXCEPINFO*, UINT* argError) {
  if (member != DISPID_Documents_Count && member != DISPID_VALUE) return DISP_E_MEMBERNOTFOUND;
  if (!(flags & kGet)) return DISP_E_MEMBERNOTFOUND;
  if (!params) return E_INVALIDARG;
  if (!result) return E_POINTER;
  // Asked before either member touches the list, so a failure reported by the owner stops Count
  // and Item alike.
  if (HRESULT state = m_owner->MemberState(member); FAILED(state)) return state;
  if (member == DISPID_VALUE) return item(params, result, argError);
  if (params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
  VariantClear(result);
  result->vt = VT_I4;
  result->lVal = static_cast<LONG>(m_documents.size());
  return S_OK;
}

HRESULT ReferencedDocumentsObject::item(DISPPARAMS* params, VARIANT* result, UINT* argError) {
  if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
  CComVariant index;
  if (HRESULT hr = DispGetParam(params, 0, VT_I4, &index, argError); FAILED(hr)) return hr;
  // With three documents, 1 to 3 pass and 3 reads element 2; 0 and 4 are bad indexes.
  if (index.lVal < 1 || static_cast<std::size_t>(index.lVal) > m_documents.size()) return DISP_E_BADINDEX;
  YKxSceneDoc* document = m_documents[static_cast<std::size_t>(index.lVal) - 1].GetTarget();
  if (!document) return E_UNEXPECTED;
  IDispatch* dispatch = document->GetIDispatch(true);
  if (!dispatch) return E_FAIL;
  VariantClear(result);
  result->vt = VT_DISPATCH;
  // No AddRef here: the result takes over the reference asked for with GetIDispatch(true), and
  // clearing the VARIANT releases it.
  result->pdispVal = dispatch;
  return S_OK;
}
