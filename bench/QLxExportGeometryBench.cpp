// Export geometry and sketch measurement at 1,000 to 100,000 items: the body
// records of an occurrence of N wrapped bodies, each found in its component's
// fragment with its body node, and the curve length of a part whose 2D sketch
// holds N / 2 lines and whose 3D sketch holds N / 2 circular arcs. Each item
// costs the same whatever comes before it, so the time per item should stay
// flat. Each runs warm and cold (bench/BenchSizes.h). (The stand-in's snapshot
// service finds a body node by a scan of the occurrences, so the bodies here
// are not listed in the snapshot: that scan is the stand-in's, not the
// library's.)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numbers>
#include <vector>

#include "bench/BenchSizes.h"
#include "document/QLxVrnUtils.h"
#include "platform/hyge/HyGeCircArc3d.h"
#include "platform/jp/JPxGroupNode.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/jp/KYxBodyNode.h"
#include "platform/jp/QWxSketchNode.h"
#include "platform/jp/V7xSketch3dNode.h"
#include "platform/kn/KNxCircle3.h"
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxLine2.h"
#include "platform/kn/KNxPlanarSketch.h"
#include "platform/kn/KNxPoint2.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/hj/HjRxAssembly.h"
#include "platform/standin/Controls.h"
#include "platform/standin/HjControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

// One assembly whose occurrence at `path` has `count` wrapped bodies of one part.
HJxAssmDoc* NewBodiedAssembly(ULONG count, const KNxPassiveOccPath& path) {
  HJxAssmDoc* doc = standin::NewAssemblyDoc(L"C:\\Work\\Top.vha");
  standin::NewSnapshotAssembly(doc);
  HjRxAssembly* modeling = standin::ModelingAssembly(doc);
  KYxPartDoc* part = standin::NewPartDoc(L"C:\\Work\\Bolt.vhp");
  KNxFragment* fragment = part->GetPart()->GetFragment();
  // As a host loads them: the part's bodies, then their scene nodes, then the
  // modeling assembly's wrapped kernel bodies.
  std::vector<KNxBody*> bodies;
  bodies.reserve(count);
  for (ULONG i = 0; i < count; ++i) {
    bodies.push_back(part->GetSegment()->Create<KNxBody>(i + 1, part));
    fragment->AddBrowserNode(bodies.back());
  }
  for (ULONG i = 0; i < count; ++i) {
    auto* node = part->GetSegment()->Create<KYxBodyNode>(static_cast<LONG>(i + 1), NHeRef<KNxBody>(bodies[i]));
    JPxSceneTagMap::Get().Add(NHeRef<NHeIDed>(bodies[i]), KYxBodyNode::kTagType, node);
  }
  std::vector<NHeQueltEntityWrapper> wrappers;
  wrappers.reserve(count);
  for (ULONG i = 0; i < count; ++i)
    wrappers.emplace_back(PYxENTITY(part->GetPartition()->NewBody()), i + 1, NHeRef<NHeIDed>(bodies[i]),
                          WNxComponent(NHeRef<KNxComponent>(part->GetPart())));
  modeling->AddBodies(path, std::move(wrappers));
  return doc;
}

void AssemblyGeometries(benchmark::State& state) {
  const auto count = static_cast<ULONG>(state.range(0));
  standin::Reset();
  const KNxPassiveOccPath path(std::vector<ULONG>{7});
  std::vector<HJxAssmDoc*> docs;
  for (std::int64_t copy = 0; copy < state.range(1); ++copy) docs.push_back(NewBodiedAssembly(count, path));
  std::size_t next = 0;
  for (auto _ : state) {
    QLxVrnUtils::EntityMap map;
    auto records = QLxVrnUtils::GetAssemblyGeometries(docs[next], path, map);
    if (++next == docs.size()) next = 0;
    if (records.size() != count || !records.back().bodyNode) state.SkipWithError("records lost");
    benchmark::DoNotOptimize(records);
  }
  state.SetItemsProcessed(state.iterations() * count);
  standin::Reset();
}

// A part whose 2D sketch holds count / 2 lines and whose 3D sketch holds as
// many circular arcs.
KYxPartDoc* NewSketchedPart(int count) {
  KYxPartDoc* doc = standin::NewPartDoc();
  NHeSegment* segment = doc->GetSegment();
  NHeRef<KNxFragment> fragment(doc->GetPart()->GetFragment());
  auto* planar = segment->Create<KNxPlanarSketch>(100u);
  auto* spatial = segment->Create<KNxSketch3d>(101u);
  doc->GetActivePartNode()->AddChild(segment->Create<QWxSketchNode>(1, NHeRef<KNxPlanarSketch>(planar)));
  doc->GetActivePartNode()->AddChild(segment->Create<V7xSketch3dNode>(2, NHeRef<KNxSketch3d>(spatial)));
  // As a host loads them: one sketch's geometry after the other's.
  for (int i = 0; i < count / 2; ++i) {
    auto* a = segment->Create<KNxPoint2>(fragment, NHeRef<KNxPlanarSketch>(planar), HyGePoint2d(i, 0));
    auto* b = segment->Create<KNxPoint2>(fragment, NHeRef<KNxPlanarSketch>(planar), HyGePoint2d(i, 1));
    auto* line = segment->Create<KNxLine2>(fragment, NHeRef<KNxPlanarSketch>(planar));
    line->AddUse(NHeRef<KNxPoint2>(a));
    line->AddUse(NHeRef<KNxPoint2>(b));
    planar->AddGeometry(NHeRef<KNxGeometry>(line));
  }
  for (int i = 0; i < count / 2; ++i) {
    const HyGeCircArc3d arc({0, 0, double(i)}, {0, 0, 1}, {1, 0, 0}, 1.0, 0.0, std::numbers::pi);
    spatial->AddGeometry(
        NHeRef<KNxGeometry>(KNxCircle3::Create(segment, fragment, arc, NHeRef<KNxSketch3d>(spatial), nullptr)));
  }
  return doc;
}

void SketchCurveLength(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  standin::Reset();
  std::vector<KYxPartDoc*> docs;
  for (std::int64_t copy = 0; copy < state.range(1); ++copy) docs.push_back(NewSketchedPart(count));
  const double expected = (count / 2) * (1.0 + std::numbers::pi);
  std::size_t next = 0;
  for (auto _ : state) {
    const double length = QLxVrnUtils::GetCurveLen(docs[next]);
    if (++next == docs.size()) next = 0;
    if (length < expected - 1e-6 * expected || length > expected + 1e-6 * expected) state.SkipWithError("wrong length");
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * count);
  standin::Reset();
}

}  // namespace

BENCHMARK(AssemblyGeometries)->Apply([](auto* b) { bench::Sizes(b, "bodies", false); })->Unit(benchmark::kMillisecond);
BENCHMARK(AssemblyGeometries)
    ->Name("AssemblyGeometriesCold")
    ->Apply([](auto* b) { bench::Sizes(b, "bodies", true); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SketchCurveLength)->Apply([](auto* b) { bench::Sizes(b, "curves", false); })->Unit(benchmark::kMillisecond);
BENCHMARK(SketchCurveLength)
    ->Name("SketchCurveLengthCold")
    ->Apply([](auto* b) { bench::Sizes(b, "curves", true); })
    ->Unit(benchmark::kMillisecond);
