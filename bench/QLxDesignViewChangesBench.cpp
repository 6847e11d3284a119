// IsNodeChangedInView over a design view of 1,000 to 100,000 modifiers: the
// modifiers that concern the node come last, after colour, visibility and
// global work-geometry modifiers of other nodes and kinds, so every walk reads
// the whole view. The cost per call should grow linearly with the view.
#include <benchmark/benchmark.h>

#include <memory>

#include "document/QLxDesignViewUtils.h"
#include "platform/hv/HVxDVGlobalWorkGeomVisModifier.h"
#include "platform/hv/HVxDVNodeVisibilityModifier.h"
#include "platform/hv/HVxDVOccColorModifier.h"
#include "platform/jp/HVxWorkplaneNode.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxDesignViewManager.h"

namespace {

// Builds one modifier in the segment the view lives in, adds it to the view and then sets its
// resolved path, so the caller decides through `path` which node it concerns. The order of the
// calls matters: the benchmark relies on it to place the node's own modifiers last.
template <class Modifier, class... Args>
void add(const NHeRef<YKxDesignView>& view, const JPxScenePath& path, Args&&... args) {
  auto* modifier = view->GetSegment()->Create<Modifier>(std::forward<Args>(args)...);
  view->AddModifier(modifier);
  standin::SetResolvedPath(modifier, path, true);
}

void IsNodeChangedInView(benchmark::State& state) {
  standin::Reset();
  HJxAssmDoc* document = standin::NewAssemblyDoc();
  NHeSegment* segment = document->GetSegment();
  NHeRef<YKxDesignView> view = document->GetDesignViewManager()->GetActiveDesignView(false);
  auto* plane = segment->Create<HVxWorkplaneNode>(1, NHeRef<KNxComponent>(), NHeRef<KNxNode>());
  plane->GetAttributeStack(true)->Push(std::make_unique<HVxWorkPlaneAttribute>());
  const NHeRef<JPxSceneNode> node(plane);
  // The two paths hold different nodes, so a filler of the same modifier kind still differs from
  // the node's own by its path.
  const JPxScenePath own({node});
  const JPxScenePath other({NHeRef<JPxSceneNode>(segment->Create<JPxSceneNode>(2))});

  const auto count = static_cast<int>(state.range(0));
  // The bound leaves room for the three modifiers added after the loop: for a count of 1,000, i
  // runs from 0 to 996, which gives 997 fillers and 1,000 modifiers in the view.
  for (int i = 0; i + 3 < count; ++i) {
    switch (i % 3) {
      case 0: add<HVxDVOccColorModifier>(view, other, KNxPassiveOccPath({static_cast<ULONG>(i)})); break;
      case 1: add<HVxDVNodeVisibilityModifier>(view, other, NHeRef<KNxNode>(), KNxOccurrencePath()); break;
      default: add<HVxDVGlobalWorkGeomVisModifier>(view, other, 64u, 1u, 0); break;  // origin planes only
    }
  }
  add<HVxDVNodeVisibilityModifier>(view, own, NHeRef<KNxNode>(), KNxOccurrencePath());
  add<HVxDVGlobalWorkGeomVisModifier>(view, own, 64u, 8u, 0);
  add<HVxDVOccColorModifier>(view, own, KNxPassiveOccPath());

  for (auto _ : state) {
    // A fresh result for each call, so that flags left by the previous one can't satisfy the check
    // below.
    QLxDesignViewUtils::_MemberData data;
    benchmark::DoNotOptimize(QLxDesignViewUtils::IsNodeChangedInView(view, document, node, data));
    if (data.flags != 3) state.SkipWithError("the node's overrides were not found");
  }
  state.SetComplexityN(count);
  standin::Reset();
}

// The range and multiplier give three sizes, 1,000, 10,000 and 100,000, and the linear fit is made
// over their times against the count passed to SetComplexityN.
BENCHMARK(IsNodeChangedInView)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

}  // namespace
