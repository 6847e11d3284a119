// AddCurves of 1,000 to 100,000 curves (lines, circular arcs, splines and
// elliptic arcs in turn, one style with a colour and a native line type) into a
// fresh node of a fresh feature. Each curve becomes one item, so the time per
// item should stay flat as the list grows.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "document/QLxClientFeature.h"
#include "platform/hyge/HyGeCircArc3d.h"
#include "platform/hyge/HyGeEllipArc3d.h"
#include "platform/hyge/HyGeLineSeg3d.h"
#include "platform/hyge/HyGeNurbCurve3d.h"
#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"

namespace {

std::vector<std::unique_ptr<HyGeCurve3d>> makeCurves(int count) {
  std::vector<std::unique_ptr<HyGeCurve3d>> curves;
  for (int i = 0; i < count; ++i) {
    const double x = i;
    switch (i % 4) {
      case 0: curves.push_back(std::make_unique<HyGeLineSeg3d>(HyGePoint3d(x, 0, 0), HyGePoint3d(x, 1, 0))); break;
      case 1:
        curves.push_back(std::make_unique<HyGeCircArc3d>(HyGePoint3d(x, 0, 0), HyGeVector3d(0, 0, 1),
                                                         HyGeVector3d(1, 0, 0), 1.0, 0.0, 3.0));
        break;
      case 2:
        curves.push_back(std::make_unique<HyGeNurbCurve3d>(
            2, std::vector<double>{0, 0, 0, 1, 1, 1},
            std::vector<HyGePoint3d>{{x, 0, 0}, {x, 1, 0}, {x + 1, 1, 0}}));
        break;
      default:
        curves.push_back(std::make_unique<HyGeEllipArc3d>(HyGePoint3d(x, 0, 0), HyGeVector3d(1, 0, 0),
                                                          HyGeVector3d(0, 1, 0), 2.0, 1.0, 0.0, 3.0));
        break;
    }
  }
  return curves;
}

void AddCurves(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const std::vector<std::unique_ptr<HyGeCurve3d>> owned = makeCurves(count);
  std::vector<HyGeCurve3d*> curves;
  for (const auto& curve : owned) curves.push_back(curve.get());
  QLxClientGraphicStyle style;
  style.SetDiffuseColor(WLxColor(0.2f, 0.4f, 0.6f));
  style.SetLineStyle(28103);
  QLxClientGraphicProperties properties;
  properties.Add(style);

  for (auto _ : state) {
    state.PauseTiming();
    standin::Reset();
    KYxPartDoc* document = standin::NewPartDoc();
    standin::NewDocComponent(document);
    QLxClientFeature feature(document, L"Curves");
    const std::int32_t node = feature.AddNode({});
    state.ResumeTiming();
    feature.AddCurves(node, curves, properties);
    benchmark::ClobberMemory();
    state.PauseTiming();
    standin::Reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(AddCurves)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
