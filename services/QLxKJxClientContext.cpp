/*
 * Makes or reuses a host document and runs an import or derive request on it. CreateDoc is where
 * new documents come from: it opens the default template file or falls back to a creation hook,
 * then fetches the automation object. DoAssociativeImport and DoDeriveFutureFile go on to build a
 * host request and hand it to the document, while AssociateImport and DeriveFutureFile stop at the
 * document and call a Post function that is empty here. Much of the rest is empty bodies and fixed
 * answers that derived contexts replace.
 */
#include "services/QLxKJxClientContext.h"

#include <vector>

#include "platform/automation/AutomationDocument.h"
#include "platform/com/IUnknown.h"
#include "platform/gv/GVxDerivedFuturePartRequest.h"
#include "platform/hv/HVxDesignViewRequests.h"
#include "platform/jl/JLxAssociativeImportOptions.h"
#include "platform/jl/JLxAssociativeImportReq.h"
#include "platform/kdw/KDWxSkipAltRepOnLoad.h"
#include "platform/kn/KNxBase.h"
#include "platform/mfc/CString.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KJxDocUtil.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxDocManager.h"
#include "platform/yk/YKxDocTemplate.h"
#include "platform/yk/YKxHolmgateSupport.h"
#include "platform/yk/YKxInPlaceEditServer.h"
#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxPath.h"
#include "services/QLxDocumentHooks.h"
#include "services/QLxMessageIds.h"
#include "services/QLxOptionsManager.h"

namespace {

constexpr ZOxGUID kAssemblyTemplateClassId = {
    0xE60F81E1, 0x49B3, 0x11D0, {0x93, 0xC3, 0x7E, 0x07, 0x06, 0x00, 0x00, 0x00}};
constexpr ZOxGUID kPartTemplateClassId = {
    0x4D29B490, 0x49B2, 0x11D0, {0x93, 0xC3, 0x7E, 0x07, 0x06, 0x00, 0x00, 0x00}};
// The host's text for the name of the master design view.
constexpr DWORD kMasterDesignViewNameId = 0x604BA8F4;
// The COM code for an unexpected failure.
constexpr long kUnexpected = static_cast<long>(0x8000FFFFu);
// The flags under which a translator support is asked for the document type of
// a file imported associatively: all of them.
constexpr DWORD kAllFlags = 0xFFFFFFFF;

// The path of the template's default file when that file exists; empty otherwise.
std::wstring existingTemplateFile(const ZOxGUID& classId, const wchar_t* defaultFileName) {
  YKxDocTemplate* docTemplate = KJxUtil::GetDocTemplate(classId, true);
  // An empty path is the sign for newAssembly and newPart to use their creation hook instead of a
  // template.
  if (!docTemplate) return L"";
  std::wstring path = KJxUtil::GetDocManager()->GetDefaultTemplatePath(docTemplate, defaultFileName, nullptr, L"");
  return !path.empty() && ZOxPath::FileExists(path) ? path : L"";
}

YKxSceneDoc* newAssembly() {
  std::wstring path = existingTemplateFile(kAssemblyTemplateClassId, L"Standard.vha");
  if (!path.empty()) return KJxUtil::GetDocManager()->OpenAsTemplate(path, true, false);
  return QLxDocumentHooks::Get().createAssmDoc(true, false);
}

YKxSceneDoc* newPart() {
  std::wstring path = existingTemplateFile(kPartTemplateClassId, L"Standard.vhp");
  YKxSceneDoc* document = nullptr;
  if (!path.empty())
    document = KJxUtil::GetDocManager()->OpenAsTemplate(path, true, false);
  else
    document = QLxDocumentHooks::Get().createNewPartDoc(PYxBODY(), false, 1.0, HyGePoint3d::kOrigin, KNxBase::g_guid,
                                                         false, CString(), false, L"", nullptr);
  // Documents from both routes meet here. The cast accepts null, so a failed creation leaves
  // through the next line as null, and a document that is no part is returned without the steps
  // below.
  auto* part = dynamic_cast<KYxPartDoc*>(document);
  if (!part) return document;
  // A set-up that is still pending is completed before the design view is changed; a part without
  // one, or with one already done, goes straight on.
  if (KYxNewPartSetUp* setUp = part->GetNewPartSetUp(true); setUp && setUp->IsPending()) setUp->Complete(false);
  if (!part->IsActiveDVMaster()) {
    // The document is kept whether or not the master view could be activated.
    SmartPtr<HVxActivateDesignViewRequest> activate(
        new HVxActivateDesignViewRequest(ZOx::LoadZOxMessage(kMasterDesignViewNameId), 0));
    activate->Execute(part);
  }
  return part;
}

// The document type a file's translator support asks for; a part without one.
DocumentTypeEnum typeFor(const YKxHolmgateSupport* support, const std::wstring& file, DWORD flags) {
  return support ? support->GetDocumentType(file.c_str(), flags) : kPartDocumentObject;
}

}  // namespace

QLxKJxClientContext& QLxKJxClientContext::Get() {
  // The constructor and destructor are protected, so a local derived type is needed to create the
  // object. The static is built at the first call, and just once even when several threads make
  // that call together.
  struct Instance : QLxKJxClientContext {};
  static Instance instance;
  return instance;
}

YKxSceneDoc* QLxKJxClientContext::CreateDoc(DocumentTypeEnum type, IUnknown** automationDocument) {
  // A scope object: it has to be declared before the document is made, and it lasts until the
  // return, so that the loading and the query below both fall inside it.
  KDWx::SkipAltRepOnLoad skipAltReps;
  YKxSceneDoc* document = type == kAssemblyDocumentObject ? newAssembly() : newPart();
  // This return and the failure branch below leave *automationDocument as the caller had it, so
  // the returned document is what tells success.
  if (!document) return nullptr;

  // The flag is off just for the query. Its old value is saved first and put back before the
  // outcome is tested, so success and failure both leave the document with the setting it came
  // with.
  const bool autoDelete = document->GetAutoDelete();
  document->SetAutoDelete(false);
  IUnknown* automation = nullptr;
  const HRESULT queried =
      document->ExternalQueryInterface(uuidof<YKxAutomationDocument>(), reinterpret_cast<void**>(&automation));
  document->SetAutoDelete(autoDelete);
  // A success code with a null pointer counts as a failure too, so a document is returned only
  // when its automation object was really obtained.
  if (FAILED(queried) || !automation) {
    // A document nobody can drive is of no use to the caller and would stay open unseen.
    document->CloseDocumentAndViews(document);
    return nullptr;
  }
  // The query gave one reference. It passes to the caller when there is a place for it; otherwise
  // it is released here, or it would leak.
  if (automationDocument)
    *automationDocument = automation;
  else
    automation->Release();
  return document;
}

void QLxKJxClientContext::ActivateDocument(YKxSceneDoc* /*document*/) {}
// The pointer comes by reference, so an override can change the caller's own variable.
void QLxKJxClientContext::CloseDocView(YKxSceneDoc*& /*document*/) {}
void QLxKJxClientContext::DisableAssociativeImport(const std::wstring&, QLxOptionsManager*, bool) {}
bool QLxKJxClientContext::InitView(YKxSceneDoc* /*document*/) { return true; }

bool QLxKJxClientContext::InPlaceComponent(NameValueMap* map) {
  YKxSceneDoc* active = KJxDocUtil::GetActiveDocument();
  // Tested before the map: without an active document even a map that marks a placement gives
  // false.
  if (!active) return false;
  // A map without the mark is not yet a no; the virtual IsPlaceComponentCmd still decides.
  if (map && QLxDocumentHooks::Get().inDragPlaceComp(map)) return true;
  return IsPlaceComponentCmd(active);
}

void QLxKJxClientContext::CloseDocWithView(YKxSceneDoc* document) {
  if (document) document->CloseDocumentAndViews(document);
}

void QLxKJxClientContext::FitViews(YKxSceneDoc* /*document*/) {}
void QLxKJxClientContext::InvalidateViews(YKxSceneDoc* /*document*/) {}
void QLxKJxClientContext::ShowModelListDialog(const std::wstring& /*file*/) {}
void QLxKJxClientContext::ShowOpenOptions(const std::wstring&, QLxOptionsManager*, bool) {}
void QLxKJxClientContext::ShowOpenOptions(const std::wstring&, QLxOptionsManager*, bool, NameValueMap*) {}
void QLxKJxClientContext::ShowOpenOptions(const std::wstring&, QLxOptionsManager*, bool, YKxSceneDoc*, bool) {}
void QLxKJxClientContext::ShowSaveOptions(const std::wstring&, QLxOptionsManager*) {}
void QLxKJxClientContext::ShowSaveOptions(const std::wstring&, QLxOptionsManager*, NameValueMap*) {}
void QLxKJxClientContext::ShowUpdateCompatibilityPackMessage() {}
bool QLxKJxClientContext::DisableOptionsForDerivedCmd(YHxApplicationAddInSite* /*site*/) { return false; }

long QLxKJxClientContext::AssociateImport(YHxApplicationAddInSite* /*site*/, const CComBSTR& file,
                                          IUnknown** automationDocument, bool existing, int flags) {
  // A null BSTR becomes an empty text, because a std::wstring must not be built from a null
  // pointer.
  const std::wstring text = file.m_str ? std::wstring(file.m_str) : std::wstring();
  // The support is looked up by file here, but by translator id in DoAssociativeImport. A null one
  // is passed on, since typeFor answers with a part for it.
  YKxHolmgateSupport* support = YKxHolmgateSupport::Find(text.c_str());
  // With existing set, the test ends before CreateDoc, so no document is made and
  // *automationDocument is not written. The cast keeps the bits of flags: -1 arrives as
  // 0xFFFFFFFF, the same as kAllFlags.
  if (!existing && !CreateDoc(typeFor(support, text, static_cast<DWORD>(flags)), automationDocument))
    return kUnexpected;
  PostImportCommand(text, existing);
  return 0;
}

void QLxKJxClientContext::PostImportCommand(const std::wstring& /*file*/, bool /*existing*/) {}

ZOxResult QLxKJxClientContext::DoAssociativeImport(YKxSceneDoc*& document, const std::wstring& file,
                                                   QLxOptionsManager* options, const ZOxGUID& translatorId,
                                                   IUnknown** automationDocument) {
  // Without options there is nothing to import with: make no document for it.
  if (!options) return ZOX_ERROR_RESULT(QLxMessageIds::IDS_QL_ERROR_MISSING_INPUT);
  // A document passed in is used as it is, and *automationDocument is then not written. A new one
  // is stored through the reference, so the caller holds it even when the request below cannot be
  // made or fails.
  if (!document)
    document = CreateDoc(typeFor(YKxHolmgateSupport::GetSupport(translatorId), file, kAllFlags), automationDocument);
  if (!document) return ZOX_ERROR_RESULT(QLxMessageIds::IDS_QL_ERROR_MISSING_INPUT);

  JLxAssociativeImportOptions importOptions;
  options->GetAssociativeImportOptions(importOptions);
  SmartPtr<JLxAssociativeImportReq> request(
      JLxAssociativeImportReq::Create(file, translatorId, std::vector<std::wstring>(), importOptions));
  if (!request) return ZOX_ERROR_RESULT(QLxMessageIds::IDS_QL_ERROR_MISSING_INPUT);
  return document->ProcessChangeRequest(request, false, true);
}

void QLxKJxClientContext::PostDeriveCommand(const std::wstring& /*file*/, QLxOptionsManager* /*options*/) {}

long QLxKJxClientContext::DeriveFutureFile(YKxSceneDoc*& document, const std::wstring& file,
                                           QLxOptionsManager* options, IUnknown** automationDocument) {
  // The type is fixed to a part; no translator support is asked, unlike in the import functions.
  if (!document) document = CreateDoc(kPartDocumentObject, automationDocument);
  if (!document) return kUnexpected;
  // The call is virtual and returns nothing, so the 0 below tells that there is a document, not
  // how the derive work went.
  PostDeriveCommand(file, options);
  return 0;
}

ZOxResult QLxKJxClientContext::DoDeriveFutureFile(YKxSceneDoc*& document, const std::wstring& file,
                                                  QLxOptionsManager* options, IUnknown** automationDocument) {
  if (!document) document = CreateDoc(kPartDocumentObject, automationDocument);
  if (!document) return ZOX_ERROR_RESULT(QLxMessageIds::IDS_QL_ERROR_MISSING_INPUT);
  SmartPtr<GVxDerivedFuturePartRequest> request(
      GVxDerivedFuturePartRequest::Create(file, std::vector<std::wstring>(), false));
  if (!request) return ZOX_ERROR_RESULT(QLxMessageIds::IDS_QL_ERROR_MISSING_INPUT);
  // Options are not required here, unlike in DoAssociativeImport: without them the request runs
  // with neither representation set on it.
  if (options) {
    request->SetDesignView(options->GetOptionValue(eQLxOptions::DesignViewRepresentation).m_strValue.str());
    request->SetPositionalRep(options->GetOptionValue(eQLxOptions::PositionalRepresentation).m_strValue.str());
  }
  return document->ProcessChangeRequest(request, false, true);
}

void QLxKJxClientContext::UpdateSaveOptions(QLxOptionsManager* /*options*/, NameValueMap* /*map*/) {}
void QLxKJxClientContext::UpdateTransEvent(ETransEvent /*event*/) {}

void QLxKJxClientContext::DisconnectInPlaceEdit(YKxSceneDoc* document) {
  if (!document) return;
  YKxInPlaceEditServer* server = document->GetInPlaceEditServer();
  // The server may be connected to a different document, whose editor must stay connected.
  if (!server || !server->IsConnectedTo(document)) return;
  // A connected server can still be without an editor, and then there is nothing to do.
  if (YKxInPlaceEditor* editor = server->GetInPlaceEditor()) editor->Disconnect();
}

// InPlaceComponent ends with this answer, so unless a derived context overrides it, only the map
// can make that function true.
bool QLxKJxClientContext::IsPlaceComponentCmd(YKxSceneDoc* /*document*/) { return false; }
