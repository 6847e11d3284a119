// How the mesh preview's combination grows with the triangles it is given:
// previews of tessellated files reach millions of triangles, so the cost per
// triangle should stay flat from 10,000 to 1,000,000 (linear in all).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "document/QLxMeshPreviewUtil.h"
#include "platform/standin/ZepControls.h"
#include "platform/zep/IPolygonMesh.h"
#include "platform/zep/PolygonFactory.h"

namespace {

// A strip of `triangles` triangles over triangles + 2 vertices, computed on
// request as a tessellator's mesh would give them; every other triangle has
// normal indices.
class TriangleStrip : public ZEP::IPolygonMesh {
 public:
  explicit TriangleStrip(std::uint32_t triangles) : m_triangles(triangles) {}

  ZEP::UTF8String Id() const override { return "strip"; }
  ZEP::UTF16String Label() const override { return {}; }
  std::uint32_t VertexCount() const override { return m_triangles + 2; }
  ZEP::PolygonVertex VertexAt(std::uint32_t index) const override {
    return {static_cast<double>(index / 2), static_cast<double>(index % 2), 0.0};
  }
  std::uint32_t VertexNormalCount() const override { return 1; }
  ZEP::Normal VertexNormalAt(std::uint32_t) const override { return {0.0, 0.0, 1.0}; }
  std::uint32_t PolygonCount() const override { return m_triangles; }
  ZEP::IsValueSpecifiedEnum PolygonAt(std::uint32_t index, ZEP::IPolygon*& polygon) const override {
    ZEP::IPolygon* made = ZEP::PolygonFactory::Create(3);
    if (!made) return ZEP::kNotSpecified;
    for (std::int32_t k = 0; k < 3; ++k) {
      made->SetVertexIndex(k, index + static_cast<std::uint32_t>(k));
      if (index % 2 == 0) made->SetNormalIndex(k, 0);
    }
    polygon = made;
    return ZEP::kSpecified;
  }

 private:
  std::uint32_t m_triangles;
};

// n triangles in ten meshes of one file.
void CombineMeshes(benchmark::State& state) {
  const auto triangles = static_cast<std::uint32_t>(state.range(0));
  std::vector<TriangleStrip> meshes(10, TriangleStrip(triangles / 10));
  standin::ScriptedFile file("file");
  for (auto _ : state) {
    QLxMeshPreviewUtil::PreviewMeshConsumer consumer;
    for (TriangleStrip& mesh : meshes) consumer.Consume(&mesh);
    consumer.Consume(&file);
    benchmark::DoNotOptimize(consumer.GetPolygons().size());
  }
  state.SetComplexityN(triangles);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(triangles));
}
BENCHMARK(CombineMeshes)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
