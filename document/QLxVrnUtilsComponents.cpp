// Components placed in an assembly, and the position overrides of its
// occurrences.
#include <algorithm>
#include <string>
#include <vector>

#include "document/QLxVrnUtils.h"
#include "platform/gv/GVxIndependentAdaptiveRequest.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/kn/KNxAssembly.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/HJxPlaceCompRequest.h"
#include "platform/yk/HJxTransformInstRequest.h"
#include "platform/yk/KJxDocUtil.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxFilePreferences.h"
#include "platform/yk/YKxPreferences.h"
#include "platform/zox/ZOx.h"

namespace {

// The host's name of a master design view, for a source without design views.
constexpr DWORD kMasterDesignViewMessage = 0x604BA8F4u;

// Tries the part first, then the assembly. A document of another type, like a null one, gives an
// empty reference.
NHeRef<KNxComponent> ComponentOf(YKxSceneDoc* source) {
  if (auto* part = dynamic_cast<KYxPartDoc*>(source)) return NHeRef<KNxComponent>(part->GetPart());
  if (auto* assembly = dynamic_cast<HJxAssmDoc*>(source)) return NHeRef<KNxComponent>(assembly->GetAssembly());
  return {};
}

// Reads `source` without a null test, so the caller must have checked it, as InsertComponent does
// on entry. Missing preferences count as false, and assemblies and other documents each have a
// setting of their own.
bool DesignViewPreference(const YKxSceneDoc* source) {
  YKxPreferences* preferences = KJxUtil::GetPreferences();
  YKxFilePreferences* file = preferences ? preferences->GetFilePreferences() : nullptr;
  if (!file) return false;
  return source->GetDocumentType() == kYKxAssemblyDocument ? file->GetAssemblyDesignViewPlacement()
                                                           : file->GetPartDesignViewPlacement();
}

NHeRef<JPxSceneNode> SceneNodeOf(const NHeRef<NHeIDed>& object, int tagType) {
  return NHeRef<JPxSceneNode>(JPxSceneTagMap::Get().Lookup(object, tagType));
}

// Takes the paths by value so that callers can move their list through to the request. `first` is
// false for the instances that are adaptive themselves and true for the top instances of moved
// paths. The outcome of the request is not reported.
void ExecuteAdaptive(HJxAssmDoc* document, std::vector<KNxOccurrencePath> paths, bool first) {
  SmartPtr<GVxIndependentAdaptiveRequest> request(new GVxIndependentAdaptiveRequest(std::move(paths), first, true));
  request->SetReadOnlyCheck(false);
  request->Execute(document);
}

}  // namespace

// Returns true only when the request succeeded and also yielded an instance. On an earlier failure
// `path` and both outputs stay untouched. After a request that succeeded without an instance the
// outputs are still written, with an empty instance, and the result is false.
bool QLxVrnUtils::InsertComponent(const NHeRef<KNxAssembly>& assembly, YKxSceneDoc* source,
                                  const HyGeMatrix3d& transform, const std::wstring& name, JPxScenePath* path,
                                  NHeRef<KNxComponent>* componentOut, NHeRef<KNxComponentInstance>* instanceOut,
                                  bool setName, bool designView, bool quiet, LONG value) {
  if (!source || !assembly.HasTarget()) return false;
  YKxSceneDoc* target = KJxDocUtil::DocumentOf(assembly.GetTarget());
  if (!target) return false;
  // Asked before the request runs, so the answer describes the assembly without the new instance.
  // It is applied once that instance exists.
  const bool ground = assembly->GroundsNewInstances();
  const NHeRef<KNxComponent> component = ComponentOf(source);

  // Without `designView` the request gets an empty view name and a false flag, whatever the
  // preferences say.
  std::wstring viewName;
  bool viewFlag = false;
  if (designView) {
    const YKxDesignViewManager* views = source->GetDesignViewManager();
    viewName = views ? views->GetDefaultDesignViewName() : ZOx::LoadZOxMessage(kMasterDesignViewMessage);
    viewFlag = DesignViewPreference(source);
  }
  // The request prefers the document title and falls back to `name`, while SetName below prefers
  // `name`. With title "Bolt" and name "Bolt left", the component is placed as "Bolt" and the
  // instance is then renamed "Bolt left" if `setName` is on.
  const std::wstring& title = source->GetTitle();
  SmartPtr<HJxPlaceCompRequest> request(new HJxPlaceCompRequest(
      assembly, component, transform, title.empty() ? name : title, viewName, viewFlag, ZOxGUID{}, 0, value));
  if (quiet) request->SetSuppressAutomationEvents(true);
  request->SetUpdateBOM(false);
  if (request->Execute(target).IsError()) return false;

  const NHeRef<KNxComponentInstance> instance = request->GetComponentInstance();
  if (instance.HasTarget()) {
    if (setName) instance->SetName(!name.empty() ? name : title);
    if (ground) instance->SetGrounded(true, true, false, false);
    // The component's node goes in before the instance's node, so the instance ends up on top of
    // the path.
    if (path) {
      path->Append(SceneNodeOf(NHeRef<NHeIDed>(component), kJPxComponentTag));
      path->Append(SceneNodeOf(NHeRef<NHeIDed>(instance), kJPxComponentInstanceTag));
    }
  }
  if (componentOut) *componentOut = component;
  if (instanceOut) *instanceOut = instance;
  return instance.HasTarget();
}

// Works in two stages: first the top-level instances that are independently adaptive, then the
// given paths. The first stage runs even when `paths` is empty.
void QLxVrnUtils::RefreshPositionOverrides(HJxAssmDoc* document, const std::vector<KNxOccurrencePath>& paths,
                                           const std::vector<HyGeMatrix3d>& transforms) {
  if (!document) return;
  const NHeRef<KNxAssembly> assembly = document->GetAssembly();
  if (assembly.HasTarget()) {
    std::vector<KNxOccurrencePath> adaptive;
    for (const NHeRef<KNxComponentInstance>& instance : assembly->GetTopLevelInstances())
      if (instance.HasTarget() && instance->IsIndependentAdaptive()) adaptive.emplace_back(std::vector{instance});
    if (!adaptive.empty()) ExecuteAdaptive(document, std::move(adaptive), false);
  }
  if (paths.empty()) return;

  // Only the first instance of each path matters here. Paths A/B and A/C both reduce to A, which
  // is then handled once.
  std::vector<NHeRef<KNxComponentInstance>> firsts;
  for (const KNxOccurrencePath& path : paths)
    if (!path.GetInstances().empty()) firsts.push_back(path.GetInstances().front());
  // std::unique drops only neighbouring duplicates, so equal references must be brought together
  // first. The order of `paths` is lost in this list, but `paths` itself stays as it was for the
  // transform request.
  std::sort(firsts.begin(), firsts.end());
  firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
  std::vector<KNxOccurrencePath> tops;
  for (const NHeRef<KNxComponentInstance>& instance : firsts) tops.emplace_back(std::vector{instance});
  ExecuteAdaptive(document, std::move(tops), true);

  // The transforms go to the full paths, not to the reduced top instances, and only after the
  // adaptive request has run.
  SmartPtr<HJxTransformInstRequest> move(
      new HJxTransformInstRequest(paths, transforms, false, false, NHeRef<KNxAssembly>(), KNxOccurrencePath()));
  move->Execute(document);
}
