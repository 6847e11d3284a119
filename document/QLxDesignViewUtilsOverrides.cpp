// QLxDesignViewUtils: writing and removing the overrides of a design view.
#include "document/QLxDesignViewUtils.h"
#include "platform/hv/HVxDVNodeColorModifier.h"
#include "platform/hv/HVxDVNodeVisibilityModifier.h"
#include "platform/hv/HVxDVOccColorModifier.h"
#include "platform/hv/HVxDVOccVisibilityModifier.h"
#include "platform/hv/HVxDesignViewBrowserStateModifier.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/nhe/NHeStaticInterfaceSet.h"
#include "platform/wn/WNxAssemblyDesignViewUtil.h"
#include "platform/yk/YKxDesignViewModifierIterator.h"

namespace {

// The option bit that marks an override the library wrote.
constexpr DWORD kLibraryOverride = 0x4;

// Null when the lookup yields nothing or an object of another class; both callers then carry on
// without it in their own way.
WNxAssemblyDesignViewUtil* assemblyUtility() {
  return dynamic_cast<WNxAssemblyDesignViewUtil*>(
      NHeStaticInterfaceSet::GetInterface(ZOxGuidForWNxAssemblyDesignViewUtil));
}

// Builds the modifier in the view's segment without checking either, so writable must have passed
// first. Joining it to the view is left to the AddModifier call each caller makes last.
template <class Modifier, class... Args>
Modifier* newModifier(const NHeRef<YKxDesignView>& view, Args&&... args) {
  return view->GetSegment()->Create<Modifier>(std::forward<Args>(args)...);
}

bool writable(const NHeRef<YKxDesignView>& view) { return view.HasTarget() && view->GetSegment(); }

}  // namespace

void QLxDesignViewUtils::SetNodeRenderStyleInview(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& node,
                                                  const KNxOccurrencePath& occurrence, const std::wstring& styleName) {
  if (!writable(view)) return;
  auto* colour = newModifier<HVxDVNodeColorModifier>(view, node, occurrence);
  colour->SetColor(styleName);
  // Or-ing keeps the options already set: 0x1 would become 0x5.
  colour->SetOptions(colour->GetOptions() | kLibraryOverride);
  view->AddModifier(colour);
}

void QLxDesignViewUtils::SetOccRenderStyleInview(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& /*node*/,
                                                 const KNxOccurrencePath& occurrence, const std::wstring& styleName) {
  if (!writable(view)) return;
  // Without the utility an existing colour cannot be looked up, so the override is added
  // regardless.
  if (WNxAssemblyDesignViewUtil* utility = assemblyUtility()) {
    std::wstring current;
    int code = 0;
    if (utility->GetOccurrenceColor(view, occurrence, current, code)) return;
  }
  auto* colour = newModifier<HVxDVOccColorModifier>(view, occurrence.MakePassiveOccPath());
  colour->SetColor(styleName);
  colour->SetOptions(colour->GetOptions() | kLibraryOverride);
  view->AddModifier(colour);
}

void QLxDesignViewUtils::SetNodeVisibilityInView(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& node,
                                                 const KNxOccurrencePath& occurrence, bool visible) {
  // The comparison is with the node itself, not with what the view already holds. A visible node
  // asked to be visible gets no modifier, while one asked to be hidden does.
  if (!writable(view) || !node.HasTarget() || node->IsVisible() == visible) return;
  auto* visibility = newModifier<HVxDVNodeVisibilityModifier>(view, node, occurrence);
  visibility->SetVisibilityInView(visible);
  view->AddModifier(visibility);
}

void QLxDesignViewUtils::SetOccVisibilityInView(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& /*node*/,
                                                const KNxOccurrencePath& occurrence, bool visible) {
  if (!writable(view)) return;
  WNxAssemblyDesignViewUtil* utility = assemblyUtility();
  // Without the utility the occurrence counts as visible, so only a request to hide it adds a
  // modifier.
  const bool current = utility ? utility->IsOccurrenceVisible(view, occurrence) : true;
  if (current == visible) return;
  auto* visibility = newModifier<HVxDVOccVisibilityModifier>(view, occurrence.MakePassiveOccPath());
  visibility->SetVisibilityInView(visible);
  view->AddModifier(visibility);
}

// An empty style name means no colour override. Only the view is checked here, as each setter
// tests for a segment itself.
void QLxDesignViewUtils::SetNodeOverridesInView(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& node,
                                                const KNxOccurrencePath& occurrence, const std::wstring& styleName,
                                                bool visible) {
  if (!view.HasTarget()) return;
  if (!styleName.empty()) SetNodeRenderStyleInview(view, node, occurrence, styleName);
  SetNodeVisibilityInView(view, node, occurrence, visible);
}

// The node is merely passed along: neither occurrence setter uses it, and the occurrence path
// alone picks what is overridden.
void QLxDesignViewUtils::SetOccOverridesInView(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& node,
                                               const KNxOccurrencePath& occurrence, const std::wstring& styleName,
                                               bool visible) {
  if (!view.HasTarget()) return;
  if (!styleName.empty()) SetOccRenderStyleInview(view, node, occurrence, styleName);
  SetOccVisibilityInView(view, node, occurrence, visible);
}

// The segment is checked here because the visibility modifier is built directly, not through a
// setter with its own check.
void QLxDesignViewUtils::SetClientFeatureOverridesInView(const NHeRef<YKxDesignView>& view,
                                                         const NHeRef<KNxNode>& node,
                                                         const KNxOccurrencePath& occurrence,
                                                         const std::wstring& styleName, bool visible) {
  if (!writable(view)) return;
  if (!styleName.empty()) SetOccRenderStyleInview(view, node, occurrence, styleName);
  // No comparison with the node's visibility is made: a visible node with visible true gets a
  // modifier here, whereas SetNodeVisibilityInView would add none.
  auto* visibility = newModifier<HVxDVNodeVisibilityModifier>(view, node, occurrence);
  visibility->SetVisibilityInView(visible);
  view->AddModifier(visibility);
}

// The modifiers stay in the view, so the walk runs over an unchanged set; converting a modifier of
// another class yields an empty handle, which is skipped.
void QLxDesignViewUtils::RemoveBrowserStateModifiers(const NHeRef<YKxDesignView>& view) {
  if (!view.HasTarget()) return;
  for (YKxDesignViewModifierIterator it(view); !it.IsDone(); it.Next())
    if (NHeRef<HVxDesignViewBrowserStateModifier> state(it.Get()); state.HasTarget()) state->ClearTreeState();
}

void QLxDesignViewUtils::RemoveOverrideModifiers(const NHeRef<YKxDesignView>& view) {
  if (!view.HasTarget()) return;
  for (YKxDesignViewModifierIterator it(view); !it.IsDone(); it.Next()) {
    const NHeRef<YKxDesignViewModifier>& modifier = it.Get();
    // The option bit 0x4 is not looked at, so overrides are taken whether or not the functions
    // above wrote them.
    if (NHeRef<HVxDVOccVisibilityModifier>(modifier).HasTarget() || NHeRef<HVxDVOccColorModifier>(modifier).HasTarget())
      view->RemoveModifier(modifier, false);
  }
}
