// QLxVrnUtils: import-file objects (IFOs) made from the wires and 3D sketches
// gathered per part, and bodies added to a part's construction environment.
#include "document/QLxVrnUtils.h"

#include "platform/jow/JOWxMakeIFORequest.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/kn/KNxTranslatorCreateIFOHelper.h"
#include "platform/ow/OWxAutoStitchRequest.h"
#include "platform/yk/KJxDocUtil.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yw/YWxAddEntitiesRequest.h"
#include "platform/zox/ZOxResultMessageParent.h"

namespace {

// Process-wide and unguarded: one translation at a time.
KNxTranslatorCreateIFOHelper* g_ifoHelper = nullptr;
// Held for callers through the setter and getter only. The requests below take the name from each
// part's own entry instead.
std::wstring g_ifoName;
bool g_createIFO = false;

// Null when the part's owning document is not a part document, since the cast then fails.
KYxPartDoc* partDocumentOf(const NHeRef<KNxPart>& part) {
  return dynamic_cast<KYxPartDoc*>(KJxUtil::GetOwningDocument(part.GetTarget()));
}

void refreshSketchNodes(const std::vector<NHeRef<KNxSketch3d>>& sketches) {
  for (const NHeRef<KNxSketch3d>& sketch : sketches) {
    // A sketch without a scene node under this tag is skipped.
    if (JPxSceneNode* node = JPxSceneTagMap::Get().Lookup(NHeRef<NHeIDed>(sketch), kJPxSketch3dTag))
      node->Update(0, 6);
  }
}

}  // namespace

// Creates the helper on first use, so the result is never null. It stays alive until
// DeleteCreateIFOHelper, after which pointers obtained here are invalid.
KNxTranslatorCreateIFOHelper* QLxVrnUtils::GetCreateIFOHelper() {
  if (!g_ifoHelper) g_ifoHelper = new KNxTranslatorCreateIFOHelper();
  return g_ifoHelper;
}

void QLxVrnUtils::DeleteCreateIFOHelper() {
  if (!g_ifoHelper) return;
  g_ifoHelper->ClearInfoList();
  delete g_ifoHelper;
  // Resetting the pointer lets the next GetCreateIFOHelper build a new helper and makes a second
  // delete a no-op.
  g_ifoHelper = nullptr;
}

// Wires pile up in the entry of the document's part until one of the create methods clears the
// list.
bool QLxVrnUtils::AddWireToIFOHelper(KYxPartDoc* document, PYxENTITY wire) {
  if (!document) return false;
  GetCreateIFOHelper()->GetInfoNode(document->GetPart()).wires.push_back(wire);
  return true;
}

bool QLxVrnUtils::SetIFONameToIFOHelper(KYxPartDoc* document, const std::wstring& name) {
  if (!document) return false;
  GetCreateIFOHelper()->GetInfoNode(document->GetPart()).ifoName = name;
  return true;
}

void QLxVrnUtils::SetIFOName(const std::wstring& name) { g_ifoName = name; }
std::wstring QLxVrnUtils::GetIFOName() { return g_ifoName; }
void QLxVrnUtils::SetIsCreateIFO(bool create) { g_createIFO = create; }
bool QLxVrnUtils::GetIsCreateIFO() { return g_createIFO; }

// Turns each gathered entry into one import-file object, optionally stitches it, and empties the
// list at the end. A failing entry makes the result false, but the remaining entries are still
// processed.
bool QLxVrnUtils::CreateIFOViaHelper(bool autoStitch) {
  KNxTranslatorCreateIFOHelper* helper = GetCreateIFOHelper();
  KNxTranslatorCreateIFOHelper::InfoList& entries = helper->GetInfoList();
  // Counted before empty entries are skipped: one filled and one empty entry make two, so no
  // object is then marked for entering.
  const bool singleEntry = entries.size() == 1;
  bool result = true;
  for (auto& [part, info] : entries) {
    if (info.wires.empty() && info.sketches.empty()) continue;
    ZOxResultMessageParent messages;
    KYxPartDoc* document = partDocumentOf(part);
    SmartPtr<JOWxMakeIFORequest> make(new JOWxMakeIFORequest(info.wires, info.sketches, info.ifoName, false));
    // An error does not end the pass for this entry. The collector is still asked for below, and
    // if there is one it goes on to stitching.
    if (make->Execute(document).IsError()) {
      result = false;
      messages.AbortMessages();
    }
    refreshSketchNodes(info.sketches);

    NHeRef<KNxIFOCollector> collector = make->GetIFOCollector();
    if (!collector.HasTarget()) {
      result = false;
      continue;
    }
    bool stitched = true;
    if (autoStitch) {
      // The child count is taken before the stitch so that growth can be detected. Going from 2
      // children to 3 resets the view, while staying at 2 leaves it alone.
      const std::size_t childrenBefore = collector->GetBrowserChildren().size();
      SmartPtr<OWxAutoStitchRequest> stitch(new OWxAutoStitchRequest(collector, part));
      if (stitch->Execute(document).IsError()) {
        result = false;
        messages.AbortMessages();
        stitched = false;
      } else if (collector->GetBrowserChildren().size() > childrenBefore) {
        SetViewOrientation(document);
      }
    }
    // With several entries there is no single object to enter, so AutoEnterIFO gets its part and
    // collector only from a run with one entry whose stitch did not fail.
    if (stitched && singleEntry) {
      helper->SetPartDocWithIFO(part);
      helper->SetIFOToEnter(collector);
    }
  }
  // Clearing keeps the next import from building the same wires and sketches again.
  helper->ClearInfoList();
  return result;
}

// The two answers are independent: with two entries, one built and one failed, created is true and
// the result is false. Wires take no part here, yet they are dropped with the list at the end.
bool QLxVrnUtils::CreateIFOWith3DSketch(bool& created) {
  created = false;
  bool result = true;
  KNxTranslatorCreateIFOHelper* helper = GetCreateIFOHelper();
  for (auto& [part, info] : helper->GetInfoList()) {
    if (info.sketches.empty()) continue;
    ZOxResultMessageParent messages;
    SmartPtr<JOWxMakeIFORequest> make(new JOWxMakeIFORequest({}, info.sketches, info.ifoName, false));
    if (make->Execute(partDocumentOf(part)).IsError()) {
      result = false;
      messages.AbortMessages();
    }
    if (make->GetIFOCollector().HasTarget())
      created = true;
    else
      result = false;
  }
  helper->ClearInfoList();
  return result;
}

void QLxVrnUtils::AutoEnterIFO() {
  YKxSceneDoc* active = KJxDocUtil::GetActiveServerDocument();
  // A missing active document is accepted, but an active document of another type stops the
  // automatic entry.
  if (active && !dynamic_cast<KYxPartDoc*>(active)) return;
  // The pointer is tested directly because GetCreateIFOHelper would create a helper just to find
  // it empty.
  if (!g_ifoHelper) return;
  KYxPartDoc* document = partDocumentOf(g_ifoHelper->GetPartDocWithIFO());
  if (document && g_ifoHelper->GetIFOToEnter().HasTarget()) document->AutoEnterIFO(g_ifoHelper->GetIFOToEnter());
}

// Adds the bodies one by one under the root collector and stops at the first error. Bodies added
// before it are not taken back here, so false can mean a partial addition.
bool QLxVrnUtils::AddWiresToCE(KYxPartDoc* document, const std::vector<PYxBODY>& bodies) {
  if (!document) return false;
  YWxExplicitEnv* environment = document->GetExplicitEnv();
  if (!environment) return false;
  if (!environment->IsInitialized()) environment->Initialize();
  // The construction folder is set up only when there is something to add and the environment did
  // initialize.
  if (environment->IsInitialized() && !bodies.empty()) environment->InitializeConstructionFolder();
  NHeRef<YWxCollector> root = environment->GetRootCollector();
  if (!root.HasTarget()) return false;
  for (PYxBODY body : bodies) {
    SmartPtr<YWxAddEntitiesRequest> add(new YWxAddEntitiesRequest(body, root, true));
    if (add->Execute(document).IsError()) return false;
  }
  return true;
}
