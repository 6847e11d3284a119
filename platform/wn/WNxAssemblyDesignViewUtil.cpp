/*
 * Answers visibility and colour questions about a design view from two sources: the view's own
 * modifiers, searched from the last one back, and, when none matches, values recorded through the
 * standin setters. The first match ends the search, so a later modifier overrides an earlier one
 * for the same target. With neither source, things count as visible and have no colour. One
 * utility object is registered as a static interface when the library loads.
 */
#include "platform/wn/WNxAssemblyDesignViewUtil.h"

#include <cstdint>
#include <map>

#include "platform/hv/HVxDVOccColorModifier.h"
#include "platform/hv/HVxDVOccVisibilityModifier.h"
#include "platform/standin/Controls.h"
#include "platform/standin/WnControls.h"

namespace {

// The fallback values, shared by all utility objects and kept apart from any view, so one entry
// serves every view without a matching modifier.
struct Recorded {
  std::map<std::uint64_t, bool> sceneVisibility;  // by top node serial
  std::map<KNxPassiveOccPath, std::wstring> colours;
  std::map<KNxPassiveOccPath, bool> visibility;
};

Recorded& recorded() {
  static auto* r = new Recorded();  // outlives module unloads
  return *r;
}
// Assigning an empty value clears all three maps while the object itself stays in place.
const standin::detail::ResetHook g_reset([] { recorded() = Recorded(); });

WNxAssemblyDesignViewUtil& hostUtility() {
  // A function-local static is constructed on first use, so it exists before its address is
  // registered below.
  static WNxAssemblyDesignViewUtil utility;
  return utility;
}

// Registered when the platform library loads, as the host does at start.
[[maybe_unused]] const bool g_registered = [] {
  NHeStaticInterfaceSet::RegisterInterface(ZOxGuidForWNxAssemblyDesignViewUtil, &hostUtility());
  return true;
}();

// The newest modifier of the view that is a T and satisfies `applies`.
template <class T, class Pred>
NHeRef<T> newest(const NHeRef<YKxDesignView>& view, Pred applies) {
  // Without a view the callers fall through to the recorded values.
  if (!view.HasTarget()) return {};
  const auto& modifiers = view->GetModifiers();
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
    NHeRef<T> typed(*it);
    // The target test comes first because applies gets the dereferenced modifier.
    if (typed.HasTarget() && applies(*typed)) return typed;
  }
  return {};
}

}  // namespace

bool WNxAssemblyDesignViewUtil::IsVisible(const NHeRef<YKxDesignView>& view, const JPxScenePath& path) const {
  const NHeRef<JPxSceneNode> top = path.Top();
  auto modifier = newest<HVxDVOccVisibilityModifier>(view, [&](const HVxDVOccVisibilityModifier& m) {
    JPxScenePath resolved;
    // Only the top nodes are compared, so paths that differ further down share one answer.
    return m.ResolveScenePath(nullptr, resolved) && top.HasTarget() && resolved.Top() == top;
  });
  if (modifier.HasTarget()) return modifier->IsVisible();
  auto it = recorded().sceneVisibility.find(top.GetSerial());
  // An absent entry means visible; only a recorded false hides.
  return it == recorded().sceneVisibility.end() || it->second;
}

bool WNxAssemblyDesignViewUtil::GetOccurrenceColor(const NHeRef<YKxDesignView>& view,
                                                   const KNxOccurrencePath& occurrence, std::wstring& styleName,
                                                   int& code) const {
  const KNxPassiveOccPath passive = occurrence.MakePassiveOccPath();
  auto modifier = newest<HVxDVOccColorModifier>(
      view, [&](const HVxDVOccColorModifier& m) { return m.GetPassiveOccPath() == passive; });
  if (modifier.HasTarget()) {
    styleName = modifier->GetColor();
    // 0 marks a colour from the view's modifier, 1 below a recorded one; when the answer is false
    // both outputs stay untouched.
    code = 0;
    return true;
  }
  auto it = recorded().colours.find(passive);
  if (it == recorded().colours.end()) return false;
  styleName = it->second;
  code = 1;
  return true;
}

bool WNxAssemblyDesignViewUtil::IsOccurrenceVisible(const NHeRef<YKxDesignView>& view,
                                                    const KNxOccurrencePath& occurrence) const {
  const KNxPassiveOccPath passive = occurrence.MakePassiveOccPath();
  auto modifier = newest<HVxDVOccVisibilityModifier>(
      view, [&](const HVxDVOccVisibilityModifier& m) { return m.GetPassiveOccPath() == passive; });
  if (modifier.HasTarget()) return modifier->IsVisible();
  auto it = recorded().visibility.find(passive);
  return it == recorded().visibility.end() || it->second;
}

namespace standin {
void SetScenePathVisibility(const JPxSceneNode* top, bool visible) {
  // A null node has no serial to file the value under, so the call does nothing.
  if (top) recorded().sceneVisibility[top->GetSerial()] = visible;
}
void SetOccurrenceColor(const KNxPassiveOccPath& occurrence, const std::wstring& styleName) {
  recorded().colours[occurrence] = styleName;
}
void SetOccurrenceVisibility(const KNxPassiveOccPath& occurrence, bool visible) {
  recorded().visibility[occurrence] = visible;
}
}  // namespace standin
