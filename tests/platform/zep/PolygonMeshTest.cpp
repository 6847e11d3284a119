// The framework's polygon-mesh model: the base answers of a mesh that
// overrides nothing, polygons from the factory, and the placement copy.
#include "platform/zep/IPolygonMesh.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/standin/Controls.h"
#include "platform/standin/ZepControls.h"
#include "platform/zep/Matrix3d.h"
#include "platform/zep/PolygonFactory.h"

namespace {

// The standin state is shared by the whole process, including requested failures and the count of
// live polygons, so each test begins with a reset.
class PolygonMeshTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(PolygonMeshTest, BaseAnswersNothing) {
  const standin::ScriptedObject<ZEP::IPolygonMesh> mesh("m");
  EXPECT_EQ(mesh.VertexCount(), 0u);
  EXPECT_EQ(mesh.VertexNormalCount(), 0u);
  EXPECT_EQ(mesh.VertexTextureSetCount(), 0u);
  EXPECT_EQ(mesh.VertexTextureSetAt(0), nullptr);
  EXPECT_EQ(mesh.PolygonCount(), 0u);
  EXPECT_EQ(mesh.Transform(), nullptr);
  EXPECT_TRUE(mesh.IsVisible());
  EXPECT_TRUE(mesh.Styles().IsEmpty());
  // Index 5 lies outside a mesh with no normals, yet the answer is a zero vector and not a
  // failure.
  const ZEP::Normal normal = mesh.VertexNormalAt(5);
  EXPECT_EQ(normal.x, 0.0);
  EXPECT_EQ(normal.y, 0.0);
  EXPECT_EQ(normal.z, 0.0);

  ZEP::IPolygon* polygon = nullptr;
  // The outputs start at values a default would not give, 9 and inch, so the checks below show
  // that kNotSpecified leaves them untouched.
  std::uint32_t style = 9;
  ZEP::IdSetSet styles;
  ZEP::UnitTypeEnum unit = ZEP::kUnitTypeInch;
  EXPECT_EQ(mesh.PolygonAt(0, polygon), ZEP::kNotSpecified);
  EXPECT_EQ(polygon, nullptr);
  EXPECT_EQ(mesh.PolygonStyleAt(0, style), ZEP::kNotSpecified);
  EXPECT_EQ(style, 9u);
  EXPECT_EQ(mesh.PolygonStyles(styles), ZEP::kNotSpecified);
  EXPECT_EQ(mesh.LengthUnit(unit), ZEP::kNotSpecified);
  EXPECT_EQ(unit, ZEP::kUnitTypeInch);
}

TEST_F(PolygonMeshTest, FactoryPolygons) {
  const struct {
    // One corner is accepted; zero and negative counts give null.
    int corners;
    bool made;
  } cases[] = {{3, true}, {1, true}, {0, false}, {-2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.corners);
    std::unique_ptr<ZEP::IPolygon> polygon(ZEP::PolygonFactory::Create(c.corners));
    ASSERT_EQ(polygon != nullptr, c.made);
    if (!polygon) continue;
    EXPECT_EQ(polygon->VertexCount(), c.corners);
    // The normal array is absent until the first SetNormalIndex, so callers have to test for null
    // before indexing it.
    EXPECT_EQ(polygon->NormalIndices(), nullptr);
    EXPECT_EQ(polygon->TextureVertexIndices(), nullptr);
    // Writes to the last valid corner: index 2 for three corners, index 0 for one.
    polygon->SetVertexIndex(c.corners - 1, 7);
    polygon->SetNormalIndex(c.corners - 1, 4);
    polygon->SetVertexIndex(c.corners, 99);  // past the last corner: ignored
    polygon->SetVertexIndex(-1, 99);
    EXPECT_EQ(polygon->VertexIndices()[c.corners - 1], 7u);
    ASSERT_NE(polygon->NormalIndices(), nullptr);
    // With three corners only corner 2 was set, so corner 0 reads 0. With one corner the first is
    // also the last and reads 4.
    EXPECT_EQ(polygon->NormalIndices()[0], c.corners == 1 ? 4u : 0u);
    EXPECT_EQ(polygon->NormalIndices()[c.corners - 1], 4u);
  }
  // Each unique_ptr deleted its polygon at the end of its pass, so a leak would leave the count
  // above zero.
  EXPECT_EQ(standin::LivePolygons(), 0);

  standin::FailNext("PolygonFactory::Create");
  EXPECT_EQ(ZEP::PolygonFactory::Create(3), nullptr);
}

TEST_F(PolygonMeshTest, HomogeneousTransformCopiesEveryEntry) {
  // Each entry gets its own number from 0 to 15, so swapped indices show: (1,2) holds 6 while
  // (2,1) holds 9.
  HyGeMatrix3d placement;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) placement(row, column) = row * 4 + column;
  ZEP::Matrix3d matrix;
  matrix.SetHomogeneousTransf(placement);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) EXPECT_EQ(matrix.Get(row, column), row * 4 + column);
}

}  // namespace
