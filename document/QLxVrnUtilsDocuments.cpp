// QLxVrnUtils: finding, creating, opening, saving and releasing the host's documents.
#include <vector>

#include "document/QLxVrnTemplateHelper.h"
#include "document/QLxVrnUtils.h"
#include "platform/kdw/KDWxRep.h"
#include "platform/mfc/CString.h"
#include "platform/wn/WNxUpdate.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxDocManager.h"
#include "platform/yk/YKxDocPath.h"
#include "platform/yk/YKxDocTemplate.h"
#include "platform/yk/YKxTranscriptMgr.h"
#include "platform/zox/ZOxScopedPrompterDisabler.h"
#include "services/QLxOptionsManager.h"

namespace {

// The host's path kind of a document file.
constexpr int kDocumentPathKind = 64;

// The path is a copy taken when the list was made, while the document is a plain pointer that is
// not owned. Entries should therefore be used at once and not kept past the closing of a document.
struct NotedDocument {
  YKxSceneDoc* document;
  CString path;
};

// Every document of every template, in the host's order.
std::vector<NotedDocument> noteOpenDocuments() {
  std::vector<NotedDocument> noted;
  YKxDocManager* manager = KJxUtil::GetDocManager();
  // GetNextDocTemplate moves `t` forward itself, which is why the loop has no step of its own and
  // `continue` still makes progress. The inner loop works the same way with `d`.
  for (YKxPosition t = manager->GetFirstDocTemplatePosition(); t;) {
    YKxDocTemplate* docTemplate = manager->GetNextDocTemplate(t);
    if (!docTemplate) continue;
    for (YKxPosition d = docTemplate->GetFirstDocPosition(); d;) {
      if (YKxSceneDoc* document = docTemplate->GetNextDoc(d))
        noted.push_back({document, CString(document->GetPathName().c_str())});
    }
  }
  return noted;
}

// Compares whole paths without regard to case. A level-of-detail document is passed over even when
// its path matches, so the search can still reach another document noted under the same path.
YKxSceneDoc* findByPath(const std::vector<NotedDocument>& noted, const CString& path) {
  for (const NotedDocument& entry : noted) {
    if (entry.path.CompareNoCase(path) != 0) continue;
    if (entry.document->GetDocSubType() == kYKxLevelOfDetailDocument) continue;
    return entry.document;
  }
  return nullptr;
}

// A null options manager reads as false here and as an empty text in optionText, so
// IsOpenInDocument can work without one.
bool optionBool(QLxOptionsManager* options, eQLxOptions id) {
  return options && options->GetOptionValue(id).m_bValue;
}

CString optionText(QLxOptionsManager* options, eQLxOptions id) {
  return options ? options->GetOptionValue(id).m_strValue : CString();
}

}  // namespace

// `name` is changed for the caller too: it loses its folder. With `both` the assembly is looked
// for first and the part only if that fails. Otherwise exactly one kind is searched.
YKxSceneDoc* QLxVrnUtils::IsOpenInDocument(QLxOptionsManager* options, CString& name, bool assembly,
                                           bool both) {
  const std::vector<NotedDocument> noted = noteOpenDocuments();

  // "in\Gear" has its last backslash at 2, so Mid(3) leaves "Gear". A name without a backslash
  // gives -1 and stays whole.
  int slash = name.ReverseFind(L'\\');
  if (slash >= 0) name = name.Mid(slash + 1);

  // With ImportKELB on, even an assembly is looked for as a part, under the component folder.
  const bool assemblyImport = assembly && !optionBool(options, eQLxOptions::ImportKELB);
  QLxOptionsValue subFolderValue;
  const bool subFolder =
      options && options->SupportedOption(eQLxOptions::SaveInSubFolder, subFolderValue) && subFolderValue.m_bValue;

  if (assemblyImport || both) {
    // The destination folder text is used as it is: no separator is added.
    CString path = optionText(options, eQLxOptions::AssemDestFolder);
    // With folder "D:\out\" and name "Gear" the path becomes "D:\out\Gear\Gear.vha", and without
    // the subfolder "D:\out\Gear.vha". Parts never get the subfolder.
    if (subFolder) path += name + CString(L"\\");
    path += name + CString(L".vha");
    if (YKxSceneDoc* found = findByPath(noted, path)) return found;
  }
  if (!assemblyImport || both) {
    CString path = optionText(options, eQLxOptions::ComponentDestFolder) + name + CString(L".vhp");
    return findByPath(noted, path);
  }
  return nullptr;
}

KYxPartDoc* QLxVrnUtils::CreatePartDoc(bool flag) { return QLxVrnTemplateHelper::CreatePartDoc(flag); }

// The first argument has no effect. The second becomes the helper's first argument.
HJxAssmDoc* QLxVrnUtils::CreateAssmDoc(bool /*first*/, bool second) {
  return QLxVrnTemplateHelper::CreateAssmDoc(second, false);
}

KYxPartDoc* QLxVrnUtils::CreateNewDocument(const PYxBODY& body, bool flag, double scale, const HyGePoint3d& origin,
                                           const ZOxGUID& guid, bool second, const CString& name, bool third,
                                           const std::wstring& wideName, KNxTranslatorCreateIFOHelper* helper) {
  return QLxVrnTemplateHelper::CreateNewDocument(body, flag, scale, origin, guid, second, name, third, wideName,
                                                 helper);
}

// An empty path gives null without asking the document manager. The two marks are set only on a
// document that did open.
YKxSceneDoc* QLxVrnUtils::OpenTranslatedVrnFile(const CString& path, bool /*flag*/) {
  if (path.IsEmpty()) return nullptr;
  YKxDocPath docPath(std::wstring(path.GetString()), kDocumentPathKind);
  YKxSceneDoc* document = KJxUtil::GetDocManager()->OpenDocumentPath(docPath, nullptr, 0);
  if (document) {
    document->SetDocFlag(false);
    document->ToggleTranslatedFromAddIn();
  }
  return document;
}

// The IFO step comes before the save and also runs for a null document, for which the result is
// then false. `autoStitch` counts only together with `viaHelper`. Without the helper, an enabled
// construction environment skips the step altogether.
bool QLxVrnUtils::SaveDocument(YKxSceneDoc* document, bool passThrough, bool viaHelper, bool autoStitch) {
  if (viaHelper) {
    CreateIFOViaHelper(autoStitch);
  } else if (!IsConstructionEnvironmentEnabled()) {
    bool created = false;
    CreateIFOWith3DSketch(created);
  }
  if (!document) return false;
  // Stays in force until the function returns, so it covers the whole of DoSave.
  ZOxScopedPrompterDisabler noPrompts(false);
  return document->DoSave(document->GetPathName(), 1, passThrough, 1, nullptr, 0xFFFFFFFF, 1) != 0;
}

void QLxVrnUtils::ReleaseDocument() {
  // The closer has to exist before the documents are closed, and is marked as succeeded only
  // afterwards. An exception in between would leave it unmarked.
  YKxMultiDocCloser closer;
  KJxUtil::GetDocManager()->CloseUnreferencedDocuments();
  closer.SetSucceeded();
}

void QLxVrnUtils::SetEditRep(YKxSceneDoc* document) {
  if (!document) return;
  if (KDWxRep* rep = document->GetKDWxRep()) rep->SetBeingEdited(true, false);
}

void QLxVrnUtils::UpdateAsmDocDataBase(HJxAssmDoc* document) {
  if (!document) return;
  // The cast relies on the interface id matching the type, because QueryInterface's result carries
  // no type that could be checked.
  auto* update = static_cast<WNxUpdate*>(document->GetInterfaceSet()->QueryInterface(ZOxGuidForWNxUpdate));
  if (update && update->GetState()) update->Update(16);
}

void QLxVrnUtils::RegisterNHeRef(const NHeRef<NHeIDed>& ref) {
  YKxTranscriptMgr* transcript = KJxUtil::GetTranscriptMgr();
  // A reference that is already registered is left alone, so repeated calls neither register it
  // twice nor ask for another request id.
  if (!transcript || transcript->IsRefRegistered(ref)) return;
  transcript->RegisterRef(ref, transcript->GetNextRefRequestId(), 1);
}
