// QLxVrnUtils: colouring and hiding features, instances and part features
// through the host's change requests.
#include "document/QLxVrnUtils.h"

#include "platform/hv/HVxHighlightOptionOverrides.h"
#include "platform/hv/HVxWorkFeatureSelection.h"
#include "platform/jp/HVxUCSNode.h"
#include "platform/jp/HVxWorkaxisNode.h"
#include "platform/jp/HVxWorkplaneNode.h"
#include "platform/jp/HVxWorkpointNode.h"
#include "platform/jp/KYxBodyNode.h"
#include "platform/jp/QWxSketchNode.h"
#include "platform/jp/V7xSketch3dNode.h"
#include "platform/yk/HJxAppearanceRequests.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/HJxPathUtil.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxObjectSelection.h"
#include "platform/yk/YKxSelectionSet.h"

namespace {

// The selection of what the path's top node shows; null for a node of no
// selectable kind.
SmartPtr<YKxSelection> selectionForNode(const JPxScenePath& path) {
  // Only the top node decides the kind of selection. The nodes below it matter just as part of the
  // path, which the body and sketch selections carry along.
  JPxSceneNode* top = path.Top().GetTarget();
  if (!top) return nullptr;
  // No picked point exists here, so the origin stands in for it in the body and sketch selections.
  const HyGePoint3d& at = HyGePoint3d::kOrigin;
  if (auto* body = dynamic_cast<KYxBodyNode*>(top))
    return SmartPtr<YKxSelection>(new KYxBodySelection(body->GetBody(), path, at, HVxHighlightOptionOverrides()));
  if (auto* sketch = dynamic_cast<QWxSketchNode*>(top))
    return SmartPtr<YKxSelection>(new QWxSketchObjectSelection(sketch->GetSketch(), path, at));
  if (auto* sketch3d = dynamic_cast<V7xSketch3dNode*>(top))
    return SmartPtr<YKxSelection>(new V7xSketch3dObjectSelection(sketch3d->GetSketch3d(), path, at));
  // From here on the selections are built from a proxy that pairs the node's component with its
  // geometry. Unlike those above, they do not receive the scene path.
  if (auto* plane = dynamic_cast<HVxWorkplaneNode*>(top))
    return SmartPtr<YKxSelection>(new HVxWorkplaneSelection(
        SmartPtr<HVxWorkplaneProxy>(new HVxWorkplaneProxy(plane->GetComponent(), plane->GetPlane()))));
  if (auto* axis = dynamic_cast<HVxWorkaxisNode*>(top))
    return SmartPtr<YKxSelection>(new HVxWorkaxisSelection(
        SmartPtr<HVxWorkaxisProxy>(new HVxWorkaxisProxy(axis->GetComponent(), axis->GetLine()))));
  if (auto* point = dynamic_cast<HVxWorkpointNode*>(top))
    return SmartPtr<YKxSelection>(new HVxWorkpointSelection(
        SmartPtr<HVxWorkpointProxy>(new HVxWorkpointProxy(point->GetComponent(), point->GetPoint()))));
  if (auto* ucs = dynamic_cast<HVxUCSNode*>(top))
    return SmartPtr<YKxSelection>(
        new HVxUCSSelection(SmartPtr<HVxUCSProxy>(new HVxUCSProxy(ucs->GetComponent(), ucs->GetUCS()))));
  return nullptr;
}

// Null means that nothing selectable was found. SetFeatureColor and SetFeatureVisibility test for
// it and then send no request.
SmartPtr<YKxSelectionSet> buildSelectionSetForNode(const JPxScenePath& path) {
  SmartPtr<YKxSelection> selection = selectionForNode(path);
  if (!selection) return nullptr;
  SmartPtr<YKxSelectionSet> set(new YKxSelectionSet());
  set->Add(selection);
  return set;
}

// Takes over the raw pointer: callers pass a freshly created request and must not delete it or use
// it afterwards. `held` keeps it alive until Execute has returned its result.
template <class Request>
ZOxResult execute(YKxSceneDoc* document, Request* request) {
  SmartPtr<YKxChangeRequest> held(request);
  return held->Execute(document);
}

}  // namespace

// Does nothing, and reports nothing, when the path's top node has no selection. The outcome of the
// request is dropped as well.
void QLxVrnUtils::SetFeatureColor(HJxAssmDoc* document, const JPxScenePath& path, const std::wstring& styleName) {
  if (SmartPtr<YKxSelectionSet> set = buildSelectionSetForNode(path))
    execute(document, new HJxBodyStyleRequest(set, styleName, true));
}

void QLxVrnUtils::SetFeatureVisibility(HJxAssmDoc* document, const JPxScenePath& path, bool visible) {
  if (SmartPtr<YKxSelectionSet> set = buildSelectionSetForNode(path))
    execute(document, new HJxVisibilityRequest(set, visible, true));
}

// The occurrence is wrapped in a list of one, since the request takes several.
void QLxVrnUtils::SetInstanceColor(YKxSceneDoc* document, const std::wstring& styleName,
                                   const KNxOccurrencePath& occurrence) {
  execute(document, new HJxStyleRequest({occurrence}, styleName));
}

// Converts the scene path to an occurrence path and hands it to the overload above. When the
// conversion fails, no instance is coloured.
void QLxVrnUtils::SetInstanceColor(YKxSceneDoc* document, const std::wstring& styleName, const JPxScenePath& path) {
  KNxOccurrencePath occurrence;
  if (!HJxPathUtil::PathToPath(path, occurrence)) return;
  SetInstanceColor(document, styleName, occurrence);
}

void QLxVrnUtils::SetInstanceVisibility(HJxAssmDoc* document, const JPxScenePath& path, bool visible) {
  KNxOccurrencePath occurrence;
  if (!HJxPathUtil::PathToPath(path, occurrence)) return;
  // The vector type is spelled out to pick the request's form for occurrence paths.
  // SetFeatureVisibility uses the form for a selection set, which has one more argument.
  execute(document, new HJxVisibilityRequest(std::vector<KNxOccurrencePath>{occurrence}, visible));
}

// The one change here whose success reaches the caller. The design view reference is empty, so the
// request is tied to no particular view.
bool QLxVrnUtils::SetPartFeaturesVisibility(KYxPartDoc* document, const KNxNodes& nodes, bool visible) {
  return execute(document, new GVxShowHideRequest(nodes, visible, NHeRef<YKxDesignView>())).IsSuccess();
}
