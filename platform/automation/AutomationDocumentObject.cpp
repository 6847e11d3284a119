/*
 * Answers automation calls on a document by two routes: late-bound through Invoke for three member
 * ids, and directly through the vtable members, which ask vtableCall first. Answers are read
 * through m_host, from its settings or its document, at the time of the call. ForgetDocument makes
 * m_host null, so the public members check it before they reach the private helpers that
 * dereference it. Component definitions, display settings and units get their own copy of the
 * model, so a later change of settings does not reach objects already handed out.
 */
#include "platform/automation/AutomationDocumentObject.h"

#include "platform/automation/AutomationCalls.h"
#include "platform/automation/AutomationDocumentHost.h"
#include "platform/automation/AutomationObjects.h"
#include "platform/automation/ReferencedDocumentsObject.h"
#include "platform/com/Bstr.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {
// Late-bound callers often send both bits for a property read, so Invoke accepts a call that
// carries either of them.
constexpr WORD kGet = DISPATCH_PROPERTYGET | DISPATCH_METHOD;

// These are the same strings the vtable members below pass to vtableCall; a renamed call has to
// change in both places.
const standin::detail::FailurePoint g_documentFails{
    "Document::get_DocumentType",        "Document::get_Application",
    "Document::get_InternalName",        "Document::get_Views",
    "Document::get_PartComponentDefinition", "Document::get_AssemblyComponentDefinition",
    "Document::get_DisplaySettings",     "Document::get_UnitsOfMeasure"};

// The interface of a document kind, and the type code that answers it.
struct KindInterface {
  IID iid;
  LONG type;
};
// An interface id with no row here, IDispatch for example, is not narrowed by type code and goes
// straight to the base class.
constexpr KindInterface kKinds[] = {
    {uuidof<YKxAutomationPartDocument>(), kYKxAutomationPartDocument},
    {uuidof<YKxAutomationAssemblyDocument>(), kYKxAutomationAssemblyDocument},
    {uuidof<YKxAutomationDocument3004>(), kYKxAutomationDrawingDocument},
    {uuidof<YKxAutomationDocument3005>(), kYKxAutomationDocument3005}};
}  // namespace

HRESULT AutomationDocumentObject::MemberState(DISPID member) const {
  if (!m_host) return E_UNEXPECTED;
  return m_host->GetSettings().failingMembers.count(member) ? E_FAIL : S_OK;
}

HRESULT AutomationDocumentObject::QueryInterface(REFIID riid, void** object) {
  // Missing hides the interface at this point, while Failing lets a caller obtain it and then
  // fails GetInternalDocument. A null output pointer is left to the base class.
  if (object && riid == uuidof<YKxInternalDocument>() && m_host &&
      m_host->GetSettings().internalInterface == AutomationDocumentHost::InternalInterface::Missing) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  if (object && m_host) {
    for (const KindInterface& kind : kKinds) {
      // The class derives from all four kind interfaces, so this test is what stops an assembly
      // from also answering as a part. Once the document is forgotten there is no type code to
      // compare and the loop is skipped.
      if (riid == kind.iid && documentType() != kind.type) {
        *object = nullptr;
        return E_NOINTERFACE;
      }
    }
  }
  return DispatchObject::QueryInterface(riid, object);
}

HRESULT AutomationDocumentObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                         VARIANT* result, EXCEPINFO*, UINT*) {
  if (member != DISPID_Document_Type && member != DISPID_Document_FullFileName &&
      member != DISPID_Document_ReferencedDocuments)
    return DISP_E_MEMBERNOTFOUND;
  // A property put on a known member ends here, with the same code as an unknown member.
  if (!(flags & kGet)) return DISP_E_MEMBERNOTFOUND;
  if (!params) return E_INVALIDARG;
  if (params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
  if (!result) return E_POINTER;
  if (HRESULT state = MemberState(member); FAILED(state)) return state;
  // VariantClear frees what the variant holds, so the caller must pass an initialised one. It runs
  // after all the checks, so a refused call leaves the caller's value as it was.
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
  // The output is already null here, so a failing call never leaves an old pointer behind. On
  // success the host's pointer is passed on with no reference taken here.
  if (m_host->GetSettings().internalInterface == AutomationDocumentHost::InternalInterface::Failing)
    return E_FAIL;
  *document = m_host->Document();
  return S_OK;
}

// A type set by the test wins over the document's own kind: a part document with type 0x3005
// reports 0x3005 and refuses the part interface. Other kinds without such a setting give 0, which
// matches no row of kKinds. The host must be present.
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
  // Passing the length keeps an empty path as an empty string, so null can only mean that the
  // allocation failed.
  BSTR text = SysAllocStringLen(path.data(), static_cast<UINT>(path.size()));
  if (!text) return E_OUTOFMEMORY;
  result->vt = VT_BSTR;
  result->bstrVal = text;
  return S_OK;
}

HRESULT AutomationDocumentObject::referencedDocuments(VARIANT* result) {
  result->vt = VT_DISPATCH;
  // The collection receives this object so that it can ask MemberState whether its own members may
  // still answer.
  result->pdispVal = new ReferencedDocumentsObject(this, m_host->GetSettings().referenced);
  return S_OK;
}

HRESULT AutomationDocumentObject::vtableCall(const char* call) const {
  // A forgotten document returns before Call, so such a call leaves no journal entry and uses up
  // no requested failure.
  if (!m_host) return E_UNEXPECTED;
  return automation_detail::Call(call);
}

namespace {
// Runs make only when the state is a success. The makers below dereference m_host, which is known
// to be present only then; on failure the output stays null as the caller set it.
template <class I, class Make>
HRESULT HandOutIf(HRESULT state, I** out, Make make) {
  if (FAILED(state)) return state;
  *out = make();
  return S_OK;
}
}  // namespace

HRESULT AutomationDocumentObject::get_DocumentType(LONG* type) {
  if (!type) return E_POINTER;
  if (HRESULT hr = vtableCall("Document::get_DocumentType"); FAILED(hr)) return hr;
  *type = documentType();
  return S_OK;
}

HRESULT AutomationDocumentObject::get_Application(IDispatch** application) {
  if (!application) return E_POINTER;
  *application = nullptr;
  return HandOutIf(vtableCall("Document::get_Application"), application, [] {
    // The application comes without a new reference, so AddRef supplies the one the caller will
    // release. The other getters pass on objects made for the call.
    YKxAutomationApplication* app = AutomationApplicationObject();
    app->AddRef();
    return static_cast<IDispatch*>(app);
  });
}

HRESULT AutomationDocumentObject::get_InternalName(BSTR* name) {
  if (!name) return E_POINTER;
  *name = nullptr;
  if (HRESULT hr = vtableCall("Document::get_InternalName"); FAILED(hr)) return hr;
  const std::wstring& text = m_host->GetSettings().model.internalName;
  *name = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT AutomationDocumentObject::get_Views(YKxAutomationViews** views) {
  if (!views) return E_POINTER;
  *views = nullptr;
  return HandOutIf(vtableCall("Document::get_Views"), views, [] { return NewAutomationViews(); });
}

HRESULT AutomationDocumentObject::get_PartComponentDefinition(YKxAutomationPartComponentDefinition** definition) {
  if (!definition) return E_POINTER;
  *definition = nullptr;
  return HandOutIf(vtableCall("Document::get_PartComponentDefinition"), definition, [&] {
    return NewAutomationPartDefinition(std::make_shared<const AutomationDocumentModel>(m_host->GetSettings().model));
  });
}

HRESULT AutomationDocumentObject::get_AssemblyComponentDefinition(
    YKxAutomationAssemblyComponentDefinition** definition) {
  if (!definition) return E_POINTER;
  *definition = nullptr;
  return HandOutIf(vtableCall("Document::get_AssemblyComponentDefinition"), definition, [&] {
    // The occurrence pointer must point into this copy, not into the settings, so that it lives as
    // long as the model reference. The model is passed by copy because moving it could empty it
    // before &model->occurrences is evaluated.
    auto model = std::make_shared<const AutomationDocumentModel>(m_host->GetSettings().model);
    return NewAutomationAssemblyDefinition(model, &model->occurrences);
  });
}

HRESULT AutomationDocumentObject::get_DisplaySettings(YKxAutomationDisplaySettings** settings) {
  if (!settings) return E_POINTER;
  *settings = nullptr;
  return HandOutIf(vtableCall("Document::get_DisplaySettings"), settings, [&] {
    return NewAutomationDisplaySettings(std::make_shared<const AutomationDocumentModel>(m_host->GetSettings().model));
  });
}

HRESULT AutomationDocumentObject::get_UnitsOfMeasure(YKxAutomationUnitsOfMeasure** units) {
  if (!units) return E_POINTER;
  *units = nullptr;
  return HandOutIf(vtableCall("Document::get_UnitsOfMeasure"), units, [&] {
    return NewAutomationUnitsOfMeasure(std::make_shared<const AutomationDocumentModel>(m_host->GetSettings().model));
  });
}
