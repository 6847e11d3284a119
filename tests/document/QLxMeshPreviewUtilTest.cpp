// The mesh preview consumer: meshes combined once per file, offsets, normals
// per corner, and what it asks of the framework.
#include "document/QLxMeshPreviewUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/ZepControls.h"
#include "platform/zep/TranslationProcessor.h"
#include "support/AttachedModule.h"

namespace {

using QLxMeshPreviewUtil::PreviewMeshConsumer;
using standin::ScriptedPolygonMesh;

// A triangle of 3 vertices with a normal index per corner.
std::unique_ptr<ScriptedPolygonMesh> MeshA() {
  // The corners take normals 0, 1, 0, so one triangle expands to three normals, (0,0,1), (0,0,-1),
  // (0,0,1), and the first normal appears twice in the result.
  auto mesh = std::make_unique<ScriptedPolygonMesh>("A");
  mesh->AddVertex(0, 0, 0).AddVertex(1, 0, 0).AddVertex(0, 1, 0);
  mesh->AddNormal(0, 0, 1).AddNormal(0, 0, -1);
  mesh->AddPolygon({0, 1, 2}, {0, 1, 0});
  return mesh;
}

// 4 vertices: a triangle without normal indices, one the mesh does not
// specify, and one with normal indices.
std::unique_ptr<ScriptedPolygonMesh> MeshB() {
  auto mesh = std::make_unique<ScriptedPolygonMesh>("B");
  mesh->AddVertex(2, 0, 0).AddVertex(3, 0, 0).AddVertex(3, 1, 0).AddVertex(2, 1, 0);
  mesh->AddNormal(1, 0, 0);
  // The three polygons cover three paths: no normal indices gives a zero normal per corner, the
  // unspecified one adds nothing to any list, and the last repeats normal 0 for each of its
  // corners.
  mesh->AddPolygon({0, 1, 2}).AddUnspecifiedPolygon().AddPolygon({0, 2, 3}, {0, 0, 0});
  return mesh;
}

const std::vector<double> kVerticesA = {0, 0, 0, 1, 0, 0, 0, 1, 0};
// The vertices of B follow the three of A, as flat x, y, z triples: 7 vertices, 21 numbers.
const std::vector<double> kVerticesAB = {0, 0, 0, 1, 0, 0, 0, 1, 0, 2, 0, 0, 3, 0, 0, 3, 1, 0, 2, 1, 0};
const std::vector<std::uint32_t> kPolygonsA = {0, 1, 2};
// The indices of B are shifted by the 3 vertices of A: {0,1,2} becomes {3,4,5} and {0,2,3} becomes
// {3,5,6}. Without the shift they would point into A's vertices.
const std::vector<std::uint32_t> kPolygonsAB = {0, 1, 2, 3, 4, 5, 3, 5, 6};
const std::vector<double> kNormalsA = {0, 0, 1, 0, 0, -1, 0, 0, 1};
// Nine numbers per triangle. The nine zeros in the middle belong to B's first triangle, which has
// no normal indices; they hold its place, so the normals stay in step with the polygon corners.
const std::vector<double> kNormalsAB = {0, 0, 1, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 0,
                                        0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0};

class PreviewMeshConsumerTest : public AttachedModule {};

// Steps: 'A' and 'B' consume a new mesh of that kind, 'N' a null mesh, 'F' a
// file, 'n' a null file (which combines nothing); after each file the meshes consumed before it are destroyed, so a
// consumer that kept them would read freed meshes.
TEST_F(PreviewMeshConsumerTest, CombinesEachMeshOnceAtTheNextFile) {
  struct Case {
    const char* steps;
    std::vector<double> vertices;
    std::vector<std::uint32_t> polygons;
    std::vector<double> normals;
  };
  const Case cases[] = {
      {"ABF", kVerticesAB, kPolygonsAB, kNormalsAB},
      {"AF", kVerticesA, kPolygonsA, kNormalsA},
      // A later file without new meshes adds nothing.
      {"ABFF", kVerticesAB, kPolygonsAB, kNormalsAB},
      // A later file with a new mesh offsets it by the vertices combined before.
      {"AFBF", kVerticesAB, kPolygonsAB, kNormalsAB},
      {"ANBF", kVerticesAB, kPolygonsAB, kNormalsAB},
      // Meshes after the last file wait for one.
      {"AFB", kVerticesA, kPolygonsA, kNormalsA},
      {"AnBF", kVerticesAB, kPolygonsAB, kNormalsAB},
      {"ABn", {}, {}, {}},
      {"F", {}, {}, {}},
      {"", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    // Taken before the consumer exists, so the check at the end compares a difference and does not
    // depend on polygons alive from elsewhere.
    const long livePolygons = standin::LivePolygons();
    PreviewMeshConsumer consumer;
    standin::ScriptedFile file("file");
    // Owns the meshes, while the consumer is handed plain pointers. A mesh must therefore live
    // until the file that combines it, and may be gone after that.
    std::vector<std::unique_ptr<ScriptedPolygonMesh>> pending;
    for (const char* step = c.steps; *step; ++step) {
      if (*step == 'F') {
        // A file ends the gathering: it combines the waiting meshes and answers stop, where a mesh
        // answers skip. Its combining has to be finished when the call returns, because the meshes
        // are destroyed on the next line.
        EXPECT_EQ(consumer.Consume(&file), ZEP::kConsumeStop);
        pending.clear();
        continue;
      }
      if (*step == 'n') {
        // The cast picks the file overload of Consume, since a bare nullptr does not say which one
        // is meant. The waiting meshes are not destroyed here, so in "AnBF" A is still there for
        // the later file.
        EXPECT_EQ(consumer.Consume(static_cast<ZEP::IFile*>(nullptr)), ZEP::kConsumeSkip);
        continue;
      }
      // Stays null for step 'N': a null mesh is answered like any other and leaves no gap in the
      // offsets, which is why "ANBF" gives the same lists as "ABF".
      ZEP::IPolygonMesh* mesh = nullptr;
      if (*step != 'N') {
        pending.push_back(*step == 'A' ? MeshA() : MeshB());
        mesh = pending.back().get();
      }
      EXPECT_EQ(consumer.Consume(mesh), ZEP::kConsumeSkip);
    }
    EXPECT_EQ(consumer.GetVertices(), c.vertices);
    EXPECT_EQ(consumer.GetPolygons(), c.polygons);
    EXPECT_EQ(consumer.GetNormals(), c.normals);
    // One index per corner against three numbers per normal: A and B together have 9 indices and
    // 27 normal numbers. The relation also holds for the empty lists.
    EXPECT_EQ(consumer.GetNormals().size(), 3 * consumer.GetPolygons().size());
    EXPECT_EQ(standin::LivePolygons(), livePolygons) << "the consumer deletes the polygons it asks for";
  }
}

TEST_F(PreviewMeshConsumerTest, SkipsAPolygonTheFrameworkCannotMake) {
  PreviewMeshConsumer consumer;
  standin::ScriptedFile file("file");
  auto mesh = MeshB();
  consumer.Consume(mesh.get());
  // The failure meets the first polygon that is asked for, B's {0,1,2}. Its indices and its zero
  // normals are both left out, so the lists still match corner for corner.
  standin::FailNext("PolygonFactory::Create");  // the first triangle
  consumer.Consume(&file);
  EXPECT_EQ(consumer.GetPolygons(), (std::vector<std::uint32_t>{0, 2, 3}));
  EXPECT_EQ(consumer.GetNormals(), (std::vector<double>{1, 0, 0, 1, 0, 0, 1, 0, 0}));
  // All 4 vertices are kept, 12 numbers, although vertex 1 is no longer used by a triangle.
  // Dropping it would shift the indices {0,2,3}.
  EXPECT_EQ(consumer.GetVertices().size(), 12u);
}

TEST_F(PreviewMeshConsumerTest, ReceivesMeshesThroughTheFramework) {
  PreviewMeshConsumer consumer;
  standin::ScriptedProducer producer;
  auto a = MeshA();
  auto b = MeshB();
  // Noted before the move, because the producer takes the meshes over and the call counts are read
  // from them after processing. The producer lives to the end of the test, so the pointers stay
  // valid.
  const ScriptedPolygonMesh* meshA = a.get();
  const ScriptedPolygonMesh* meshB = b.get();
  producer.AddObject(std::move(a)).AddObject(std::move(b)).AddObject(std::make_unique<standin::ScriptedFile>("file"));
  ZEP::TranslationProcessor processor(ZEP::HostProductInfo{}, &producer, &consumer, nullptr);
  EXPECT_TRUE(processor.Process());
  // One answer per object, in the order the producer was given them. The file has to come last,
  // since meshes are combined when it arrives.
  EXPECT_EQ(producer.Answers(),
            (std::vector<ZEP::ConsumptionResultEnum>{ZEP::kConsumeSkip, ZEP::kConsumeSkip, ZEP::kConsumeStop}));
  EXPECT_EQ(consumer.GetVertices(), kVerticesAB);
  EXPECT_EQ(consumer.GetPolygons(), kPolygonsAB);
  EXPECT_EQ(consumer.GetNormals(), kNormalsAB);
  EXPECT_EQ(meshA->PolygonAtCalls(), 1) << "each polygon is asked for once";
  // The count includes the unspecified polygon, which is asked for although it yields no triangle.
  EXPECT_EQ(meshB->PolygonAtCalls(), 3);
}

TEST_F(PreviewMeshConsumerTest, AsksForTessellationFlushedPlacementsAndUnitScale) {
  PreviewMeshConsumer consumer;
  const ZEP::ModelingServiceSettings* settings = consumer.CustomizedServices();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->WantQBLTessellation());
  EXPECT_TRUE(settings->WantFlushTransform());
  EXPECT_TRUE(settings->FlushTransform().FlushLeafGeometryTransform());
  // No unit scale is present until one has been set; readers of the settings have to allow for
  // null here.
  EXPECT_EQ(settings->UnitScale(), nullptr);

  consumer.SetTessellationParameters(0.25, 15.0, 2.0, 21.5);
  consumer.SetUnitScale(ZEP::kUnitTypeMillimeter);
  // The same settings object is handed out again, so a pointer fetched earlier shows values that
  // are set later. The checks below read through the old pointer.
  EXPECT_EQ(consumer.CustomizedServices(), settings);
  const ZEP::EditableTessellationSettings& tessellation = settings->Tessellation();
  EXPECT_EQ(tessellation.SurfaceTolerance(), 0.25);
  EXPECT_TRUE(tessellation.SurfaceToleranceUsed());
  EXPECT_EQ(tessellation.NormalTolerance(), 15.0);
  EXPECT_EQ(tessellation.MaxEdgeLength(), 2.0);
  EXPECT_TRUE(tessellation.MaxEdgeLengthUsed());
  EXPECT_EQ(tessellation.GridAspectRatio(), 21.5);
  ASSERT_NE(settings->UnitScale(), nullptr);
  EXPECT_TRUE(settings->UnitScale()->WantUnitScale());
  EXPECT_EQ(settings->UnitScale()->UnitScaleType(), 1);
  EXPECT_EQ(settings->UnitScale()->ConstantTargetUnit(), ZEP::kUnitTypeMillimeter);
  // The whole journal is compared in order, so an extra, missing or moved setting fails the test.
  // Tessellation is asked for twice, and the unit scale comes last.
  EXPECT_EQ(standin::Journal(), (std::vector<std::string>{
                                    "ModelingServiceSettings SetWantQBLTessellation true",
                                    "ModelingServiceSettings SetWantFlushTransform true",
                                    "ModelingServiceSettings SetWantQBLTessellation true",
                                    "ModelingServiceSettings SetUnitScaleSettings true 1 14",
                                }));
}

}  // namespace
