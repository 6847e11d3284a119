// New part and assembly documents of the host.
#include "document/QLxVrnTemplateHelper.h"

#include "platform/hv/HVxDesignViewRequests.h"
#include "platform/kn/KNxBase.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxDocManager.h"
#include "platform/yk/YKxDesignViewManager.h"
#include "platform/yk/YKxDocTemplate.h"
#include "platform/zox/ZOx.h"

namespace {

// The one helper of the process, created on demand by Get and deleted by Destroy; pointers
// obtained from Get are invalid after that.
QLxVrnTemplateHelper* g_helper = nullptr;

constexpr int kPartApplet = 1;
// The class id of the host's assembly template.
constexpr ZOxGUID kAssemblyTemplateClassId = {
    0xE60F81E1, 0x49B3, 0x11D0, {0x93, 0xC3, 0x7E, 0x07, 0x06, 0x00, 0x00, 0x00}};
// The host's text for the name of the master design view.
constexpr DWORD kMasterDesignViewNameId = 0x604BA8F4;
// Host values every new document is set up with (their meaning is the host's).
constexpr unsigned kNewDocumentDbValue = 0x200;

// Clears the document manager's record of a document still being opened, if there is one. New
// documents made without a template file go through this before their set-up.
void unregisterPendingOpening() {
  YKxDocManager* manager = KJxUtil::GetDocManager();
  if (YKxSceneDoc* opening = manager->GetDocBeingOpened()) manager->UnregisterDocBeingOpened(opening);
}

// Shared by the part and both assembly paths, so that every new document starts with the same
// database value and flag. The document must not be null.
void setUpNewDocument(YKxSceneDoc* document) {
  document->GetNHeDb()->SetDbValue(kNewDocumentDbValue);
  document->SetDocFlag(true);
}

}  // namespace

QLxVrnTemplateHelper* QLxVrnTemplateHelper::Get() {
  Create();
  return g_helper;
}

void QLxVrnTemplateHelper::Create() {
  if (!g_helper) g_helper = new QLxVrnTemplateHelper();
}

void QLxVrnTemplateHelper::Destroy() {
  delete g_helper;
  // Resetting the pointer lets a later Get build a new helper and makes a second Destroy harmless,
  // as deleting null does nothing.
  g_helper = nullptr;
}

// A null template is ignored and leaves the earlier data in place. An empty path is accepted and
// still marks the data as set, which makes CreateAssmDoc build its documents without a template
// file.
void QLxVrnTemplateHelper::SetTemplateData(YKxDocTemplate* docTemplate, const CString& path) {
  if (!docTemplate) return;
  m_template = docTemplate;
  m_templatePath = path;
  m_isSet = true;
}

void QLxVrnTemplateHelper::GetTemplateData(YKxDocTemplate*& docTemplate, CString& path) const {
  docTemplate = m_template;
  path = m_templatePath;
}

KYxPartDoc* QLxVrnTemplateHelper::CreateNewDocument(const PYxBODY& body, bool flag, double scale,
                                                    const HyGePoint3d& origin, const ZOxGUID& guid, bool second,
                                                    const CString& name, bool third, const std::wstring& wideName,
                                                    KNxTranslatorCreateIFOHelper* helper) {
  // The part applet is loaded before the part document class is asked for a document, here and in
  // CreatePartDoc.
  KJxUtil::LoadApplet(kPartApplet);
  return KYxPartDoc::CreateNewDocument(body, flag, scale, origin, guid, second, name, third, wideName, helper);
}

// Makes a part from an empty body at scale 1.0 and the origin, sets it up and then sees that the
// master design view is active. Null is returned only when the document itself could not be
// created.
KYxPartDoc* QLxVrnTemplateHelper::CreatePartDoc(bool flag) {
  KJxUtil::LoadApplet(kPartApplet);
  KYxPartDoc* document = KYxPartDoc::CreateNewDocument(PYxBODY(), flag, 1.0, HyGePoint3d::kOrigin,
                                                       KNxBase::g_guid, false, CString(), false, L"", nullptr);
  if (!document) return nullptr;
  unregisterPendingOpening();
  setUpNewDocument(document);
  const YKxDesignViewManager* views = document->GetDesignViewManager();
  // Without a design view manager, or with the master view already active, there is nothing to
  // activate.
  if (!views || views->IsMasterActive()) return document;
  // The document is returned whether or not the master view could be activated.
  SmartPtr<HVxActivateDesignViewRequest> activate(
      new HVxActivateDesignViewRequest(ZOx::LoadZOxMessage(kMasterDesignViewNameId), 0));
  activate->Execute(document);
  return document;
}

// Works in two stages: it settles the template and its path, then creates the document either
// blank or from the template file, depending on whether the path is empty. The defaultView flag
// matters only for the blank case.
HJxAssmDoc* QLxVrnTemplateHelper::CreateAssmDoc(bool defaultView, bool withView) {
  QLxVrnTemplateHelper* helper = Get();
  YKxDocManager* manager = KJxUtil::GetDocManager();
  YKxDocTemplate* docTemplate = nullptr;
  CString path;
  // Data set earlier, by a caller or by a previous run of this method, takes precedence over the
  // host's default template.
  if (helper->IsSet()) {
    helper->GetTemplateData(docTemplate, path);
  } else {
    docTemplate = KJxUtil::GetDocTemplate(kAssemblyTemplateClassId, true);
    if (!docTemplate) return nullptr;
    path = CString(manager->GetDefaultTemplatePath(docTemplate, L"Standard.vha", nullptr, L"").c_str());
    // The pair is remembered even when the path came back empty, so the default is looked up just
    // once and later calls take the same branch below.
    helper->SetTemplateData(docTemplate, path);
  }

  YKxSceneDoc* document = nullptr;
  if (path.IsEmpty()) {
    if (withView) {
      // As in MFC, opening with a null path makes a new untitled document along with its frame.
      // The other branch creates the bare document, which is why OnNewDocument has to be called
      // there by hand.
      document = docTemplate->OpenDocumentFile(nullptr, true);
    } else {
      document = docTemplate->CreateNewDocument();
      if (document) document->OnNewDocument();
    }
    if (!document) return nullptr;
    unregisterPendingOpening();
    setUpNewDocument(document);
    // A document made without a template file gets its Default design view by request, after the
    // set-up.
    if (defaultView) {
      SmartPtr<HVxNewDesignViewRequest> newView(new HVxNewDesignViewRequest(L"Default"));
      newView->Execute(document);
    }
  } else {
    document = manager->OpenAsTemplate(std::wstring(path.GetString()), withView, true);
    if (!document) return nullptr;
    setUpNewDocument(document);
    // Set only on the template path; the cast guards against a template that opens as another kind
    // of document.
    if (auto* assembly = dynamic_cast<HJxAssmDoc*>(document)) assembly->SetIgnoreDefaultDesignView(true);
  }
  // The cast gives null when the created document is not an assembly, so callers must check the
  // result even after a successful open.
  return dynamic_cast<HJxAssmDoc*>(document);
}
