// The sketch import and export at 10,000 to 80,000 geometries: N line
// segments imported into one 3D sketch (each two points, a line, two uses
// each way and two coincidence constraints), and the export of a 2D sketch of
// N lines and of a 3D sketch of N drawn lines. Each geometry costs the same
// whatever the sketch already holds, so the time per item should stay flat.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "document/QLxSketchExporter.h"
#include "document/QLxVrnUtils.h"
#include "platform/hyge/HyGeLineSeg3d.h"
#include "platform/jp/JPxDisplayListLine.h"
#include "platform/jp/JPxGroupNode.h"
#include "platform/jp/QWxSketchNode.h"
#include "platform/jp/V7xSketch3dNode.h"
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxGeometry3.h"
#include "platform/kn/KNxLine2.h"
#include "platform/kn/KNxPlanarSketch.h"
#include "platform/standin/Controls.h"
#include "platform/standin/JpControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

KYxPartDoc* newPart() {
  KYxPartDoc* document = standin::NewPartDoc();
  standin::SetActivePartNode(document, document->GetSegment()->Create<JPxGroupNode>(1));
  return document;
}

void ImportLinesIntoSketch(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  std::vector<HyGeLineSeg3d> lines;
  lines.reserve(count);
  for (int i = 0; i < count; ++i) lines.emplace_back(HyGePoint3d(i, 0, 0), HyGePoint3d(i, 1, 0));
  // Pointers are taken only after all lines are in place, since a vector that grows could move
  // them. The lines must outlive every import that uses the pointers.
  std::vector<HyGeCurve3d*> curves;
  for (HyGeLineSeg3d& line : lines) curves.push_back(&line);
  for (auto _ : state) {
    // Setting up happens with the clock stopped, and each round imports into a new sketch, so
    // rounds do not add to one another.
    state.PauseTiming();
    standin::Reset();
    KYxPartDoc* document = newPart();
    NHeRef<KNxSketch3d> sketch = QLxVrnUtils::CreateSketch(document, L"");
    state.ResumeTiming();
    QLxVrnUtils::AddCurvesIntoSketch(document, curves, sketch, nullptr);
    // Makes the compiler treat the import's writes to memory as observed.
    benchmark::ClobberMemory();
    state.PauseTiming();
    // Two end points and one line for each segment: 10,000 segments must give 30,000 geometries.
    // Neighbouring segments lie one unit apart and share no end point.
    if (sketch->GetGeometries().size() != static_cast<std::size_t>(3 * count)) state.SkipWithError("lines lost");
    standin::Reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// An exporter that counts what reaches it.
class Counter : public QLxSketchExporter {
 public:
  explicit Counter(YKxSceneDoc* document) : QLxSketchExporter(document, kQLxViewByNodeVisibility, false) {}
  std::size_t seen = 0;

 protected:
  // Both overrides count and report success without converting anything, so the time measured is
  // that of finding the geometry and getting it here. For the check in exportSketch to hold, each
  // geometry has to reach the two overrides once in total.
  errTransCode ConvertKNGeometry2(NHeRef<KNxGeometry2>, NHeRef<QWxSketchNode>, const HyGeMatrix3d&, const WLxColor&,
                                  bool) override {
    ++seen;
    return kOk;
  }
  errTransCode ConvertLine(const HyGePoint3d&, const HyGePoint3d&, const HyGeMatrix3d&, const WLxColor&,
                           bool) override {
    ++seen;
    return kOk;
  }
};

void exportSketch(benchmark::State& state, bool threeD) {
  const auto count = static_cast<int>(state.range(0));
  standin::Reset();
  KYxPartDoc* document = newPart();
  NHeSegment* segment = document->GetSegment();
  KNxFragment* browser = document->GetPart()->GetFragment();
  if (threeD) {
    auto* sketch = segment->Create<KNxSketch3d>(2u);
    browser->AddBrowserNode(sketch);
    auto* node = segment->Create<V7xSketch3dNode>(2, NHeRef<KNxSketch3d>(sketch));
    document->GetActivePartNode()->AddChild(node);
    // Fetched once and used for all lines below. Each geometry goes into the sketch and is then
    // paired in the node with a display line from (i, 0, 0) to (i, 1, 0).
    JPxDisplayList* list = node->GetDisplayList(true);
    for (int i = 0; i < count; ++i) {
      auto* line = segment->Create<KNxGeometry3>(NHeRef<KNxFragment>(browser), NHeRef<KNxSketch3d>(sketch));
      sketch->AddGeometry(NHeRef<KNxGeometry>(line));
      node->AddItem(NHeRef<NHeIDed>(line), segment->Create<JPxDisplayListLine>(list, HyGePoint3d(i, 0, 0),
                                                                               HyGePoint3d(i, 1, 0)));
    }
  } else {
    // Here the lines are added to the sketch alone; the node gets no display items, unlike in the
    // 3D case.
    auto* sketch = segment->Create<KNxPlanarSketch>(2u);
    browser->AddBrowserNode(sketch);
    document->GetActivePartNode()->AddChild(segment->Create<QWxSketchNode>(2, NHeRef<KNxPlanarSketch>(sketch)));
    for (int i = 0; i < count; ++i)
      sketch->AddGeometry(NHeRef<KNxGeometry>(
          segment->Create<KNxLine2>(NHeRef<KNxFragment>(browser), NHeRef<KNxPlanarSketch>(sketch))));
  }
  for (auto _ : state) {
    Counter exporter(document);
    exporter.Export();
    // The counter starts at zero each round, so the test catches geometry that arrives twice as
    // well as geometry that is missing.
    if (exporter.seen != static_cast<std::size_t>(count)) state.SkipWithError("geometry lost");
    benchmark::DoNotOptimize(exporter.seen);
  }
  state.SetItemsProcessed(state.iterations() * count);
  standin::Reset();
}

// These two fix the flag, since the registrations below take functions of the state alone.
void Export2dSketch(benchmark::State& state) { exportSketch(state, false); }
void Export3dSketch(benchmark::State& state) { exportSketch(state, true); }

}  // namespace

// The sizes double, so with a steady cost per geometry the time of a round should double from one
// to the next.
BENCHMARK(ImportLinesIntoSketch)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(Export2dSketch)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(Export3dSketch)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);
