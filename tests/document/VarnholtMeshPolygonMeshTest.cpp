// The library's polygon mesh as the framework reads it: placement, units,
// polygons with and without texture sets, styles per polygon, canvas texture
// coordinates, and reads outside its lists.
#include "document/VarnholtMeshPolygonMesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/ZepControls.h"
#include "support/AttachedModule.h"

namespace {

class VarnholtMeshPolygonMeshTest : public AttachedModule {};

HyGeMatrix3d Translation(double x) {
  HyGeMatrix3d matrix;
  // Relies on a new matrix being the identity; the x offset goes into the last column of the first
  // row.
  matrix(0, 3) = x;
  return matrix;
}

// Two triangles over four vertices.
std::unique_ptr<VarnholtMeshPolygonMesh> Square(const HyGeMatrix3d& placement = HyGeMatrix3d::kIdentity) {
  // The two triangles share the diagonal from vertex 0 to vertex 2. The coordinates are exact in
  // float, so tests can compare them as doubles without a tolerance.
  auto mesh = std::make_unique<VarnholtMeshPolygonMesh>("mesh-1", u"Square", placement);
  mesh->PushBackVertex({0.0f, 0.0f, 0.0f});
  mesh->PushBackVertex({1.5f, 0.0f, 0.0f});
  mesh->PushBackVertex({1.5f, 2.0f, 0.0f});
  mesh->PushBackVertex({0.0f, 2.0f, -0.25f});
  mesh->PushBackPolygon(0, 1, 2);
  mesh->PushBackPolygon(0, 2, 3);
  return mesh;
}

// Null becomes an empty list, so an absent index array can be compared like any other. A non-null
// list must hold at least three entries.
std::vector<std::uint32_t> Indices(const std::uint32_t* list) {
  if (!list) return {};
  return {list[0], list[1], list[2]};
}

TEST_F(VarnholtMeshPolygonMeshTest, TransformOnlyForAPlacementOtherThanTheIdentity) {
  HyGeMatrix3d tiny;
  // Only a few rounding steps away from 1.0, yet still a different double: the identity test is
  // exact, with no tolerance.
  tiny(2, 2) = 1.0 + 1e-15;
  struct Case {
    const char* name;
    HyGeMatrix3d placement;
    bool transform;
  };
  const Case cases[] = {
      {"identity", HyGeMatrix3d::kIdentity, false},
      {"new matrix", HyGeMatrix3d(), false},
      {"translation", Translation(4.0), true},
      {"barely different", tiny, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = Square(c.placement);
    const ZEP::Matrix3d* transform = mesh->Transform();
    ASSERT_EQ(transform != nullptr, c.transform);
    if (!transform) continue;
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column) EXPECT_EQ(transform->Get(row, column), c.placement(row, column));
  }
}

TEST_F(VarnholtMeshPolygonMeshTest, AnswersItsValues) {
  auto mesh = Square();
  ZEP::IPolygonMesh& framework = *mesh;
  EXPECT_EQ(framework.Id(), ZEP::UTF8String("mesh-1"));
  EXPECT_EQ(framework.Label(), ZEP::UTF16String(u"Square"));
  EXPECT_EQ(framework.LinearTolerance(), -1.0);
  EXPECT_EQ(framework.AngularTolerance(), -1.0);
  EXPECT_EQ(framework.ParamTolerance(), -1.0);
  EXPECT_TRUE(framework.IsVisible());
  mesh->setVisibility(false);
  EXPECT_FALSE(framework.IsVisible());

  // Whatever the display unit, the values are centimetres.
  mesh->SetDisplayLengthUnit(ZEP::kUnitTypeInch);
  // Preset to a unit that is neither the display unit nor the expected one, so the answer must
  // really have been written.
  ZEP::UnitTypeEnum unit = ZEP::kUnitTypeMile;
  EXPECT_EQ(framework.LengthUnit(unit), ZEP::kSpecified);
  EXPECT_EQ(unit, ZEP::kUnitTypeCentimeter);

  EXPECT_EQ(framework.VertexCount(), 4u);
  const ZEP::PolygonVertex last = framework.VertexAt(3);
  EXPECT_EQ(last.x, 0.0);
  EXPECT_EQ(last.y, 2.0);
  EXPECT_EQ(last.z, -0.25);
  EXPECT_EQ(framework.PolygonCount(), 2u);

  mesh->SetStyles(ZEP::IdSet{"red", "blue"});
  EXPECT_EQ(framework.Styles(), (ZEP::IdSet{"red", "blue"}));
}

TEST_F(VarnholtMeshPolygonMeshTest, PolygonsCarryTextureIndicesOnlyWithATextureSet) {
  // The generated canvas set has one coordinate per vertex in vertex order, so the texture indices
  // equal the vertex indices; without a set they are null.
  for (const bool textured : {false, true}) {
    SCOPED_TRACE(textured ? "texture set" : "no texture set");
    auto mesh = Square();
    if (textured) mesh->GenerateCanvasTexCoord();
    const std::vector<std::vector<std::uint32_t>> expected = {{0, 1, 2}, {0, 2, 3}};
    for (std::uint32_t i = 0; i < 2; ++i) {
      ZEP::IPolygon* polygon = nullptr;
      ASSERT_EQ(mesh->PolygonAt(i, polygon), ZEP::kSpecified);
      // Takes ownership at once, so a failed check that leaves the test early does not leak the
      // polygon and spoil the live count.
      std::unique_ptr<ZEP::IPolygon> owned(polygon);
      ASSERT_NE(polygon, nullptr);
      EXPECT_EQ(polygon->VertexCount(), 3);
      EXPECT_EQ(Indices(polygon->VertexIndices()), expected[i]);
      EXPECT_EQ(Indices(polygon->TextureVertexIndices()), textured ? expected[i] : std::vector<std::uint32_t>{});
      EXPECT_EQ(polygon->NormalIndices(), nullptr);
    }
  }
  EXPECT_EQ(standin::LivePolygons(), 0) << "the caller owns each polygon";
}

TEST_F(VarnholtMeshPolygonMeshTest, PolygonStyleAt) {
  ZEP::IdSetSet perPolygon;
  perPolygon.Add(ZEP::IdSet{"red"});
  perPolygon.Add(ZEP::IdSet{"blue"});
  struct Case {
    const char* name;
    bool styleSet;
    std::vector<std::uint32_t> ids;
    std::vector<std::int32_t> map;
    std::uint32_t polygon;
    std::optional<std::uint32_t> style;  // none: not specified
  };
  // Without a style set nothing is specified, and without ids the style is 0 for whichever
  // polygon. Otherwise the polygon indexes the ids, directly or through the map: with ids {7, 8,
  // 9} and map {2, 0}, polygon 0 goes to entry 2 and gets 9, polygon 1 goes to entry 0 and gets 7.
  // An index outside either list, negative ones included, gives not specified.
  const Case cases[] = {
      {"empty style set, ids present", false, {7, 8}, {}, 0, std::nullopt},
      {"no ids", true, {}, {}, 1, 0u},
      {"no ids, map present", true, {}, {1, 0}, 5, 0u},
      {"ids by polygon", true, {7, 8}, {}, 1, 8u},
      {"ids through the map", true, {7, 8, 9}, {2, 0}, 0, 9u},
      {"map to the first", true, {7, 8, 9}, {2, 0}, 1, 7u},
      {"polygon past the ids", true, {7, 8}, {}, 2, std::nullopt},
      {"polygon past the map", true, {7, 8}, {1, 0}, 2, std::nullopt},
      {"map entry past the ids", true, {7, 8}, {0, 2}, 1, std::nullopt},
      {"negative map entry", true, {7, 8}, {-1, 0}, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = Square();
    if (c.styleSet) mesh->SetPolygonStyleSet(perPolygon);
    mesh->SetPolygonStyleIds(c.ids);
    mesh->SetPolygonSytleMap(c.map);
    // A marker no case expects as a style; value_or brings it back to check that an unspecified
    // answer leaves the output alone.
    std::uint32_t style = 1234;
    const ZEP::IsValueSpecifiedEnum answer = mesh->PolygonStyleAt(c.polygon, style);
    EXPECT_EQ(answer, c.style ? ZEP::kSpecified : ZEP::kNotSpecified);
    EXPECT_EQ(style, c.style.value_or(1234u));
  }
}

TEST_F(VarnholtMeshPolygonMeshTest, PolygonStylesCopiesTheSetWhenThereIsOne) {
  auto mesh = Square();
  ZEP::IdSetSet out;
  // Gives the output some content, so that clearing it by mistake would be noticed.
  out.Add(ZEP::IdSet{"left alone"});
  const ZEP::IdSetSet untouched = out;
  EXPECT_EQ(mesh->PolygonStyles(out), ZEP::kNotSpecified);
  EXPECT_EQ(out, untouched);

  ZEP::IdSetSet set;
  set.Add(ZEP::IdSet{"red"});
  mesh->SetPolygonStyleSet(set);
  EXPECT_EQ(mesh->PolygonStyles(out), ZEP::kSpecified);
  // Equality also shows that the copy replaces the earlier content instead of adding to it.
  EXPECT_EQ(out, set);
}

TEST_F(VarnholtMeshPolygonMeshTest, CanvasTextureCoordinatesSpanOneDisplayUnit) {
  struct Case {
    ZEP::UnitTypeEnum unit;
    double side;
  };
  // The side is the display unit's length in centimetres, so an inch gives 2.54. The mesh's own
  // extent of 1.5 by 2 has no influence.
  for (const Case& c : {Case{ZEP::kUnitTypeCentimeter, 1.0}, Case{ZEP::kUnitTypeInch, 2.54}}) {
    SCOPED_TRACE(c.unit);
    auto mesh = Square();
    mesh->SetDisplayLengthUnit(c.unit);
    mesh->GenerateCanvasTexCoord();
    ASSERT_EQ(mesh->VertexTextureSetCount(), 1u);
    // The mesh hands out the set through a base type; the cast checks that it is a two-dimensional
    // one.
    auto* set = dynamic_cast<ZEP::TextureVertexSet2D*>(mesh->VertexTextureSetAt(0));
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->VertexCount(), 4u);
    const double expected[4][2] = {{0, 0}, {c.side, 0}, {c.side, c.side}, {0, c.side}};
    for (std::uint32_t i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(set->VertexAt(i).u, expected[i][0]) << i;
      EXPECT_DOUBLE_EQ(set->VertexAt(i).v, expected[i][1]) << i;
    }
  }
}

TEST_F(VarnholtMeshPolygonMeshTest, VertexTextureSetPastTheCountThrows) {
  auto mesh = Square();
  // A mesh has no texture set until one is generated, so even index 0 is out of range here.
  EXPECT_THROW(mesh->VertexTextureSetAt(0), std::out_of_range);
  mesh->GenerateCanvasTexCoord();
  EXPECT_NE(mesh->VertexTextureSetAt(0), nullptr);
  EXPECT_THROW(mesh->VertexTextureSetAt(1), std::out_of_range);
}

TEST_F(VarnholtMeshPolygonMeshTest, ReadsAndWritesOutsideTheListsAreRefused) {
  auto mesh = Square();
  // A made-up address that is compared but not dereferenced; finding it again proves that the
  // output pointer was not written.
  ZEP::IPolygon* const sentinel = reinterpret_cast<ZEP::IPolygon*>(0x10);
  ZEP::IPolygon* polygon = sentinel;
  EXPECT_EQ(mesh->PolygonAt(2, polygon), ZEP::kNotSpecified);
  EXPECT_EQ(polygon, sentinel);
  // Index 0 is valid, so the refusal that follows can come only from the failed creation.
  standin::FailNext("PolygonFactory::Create");
  EXPECT_EQ(mesh->PolygonAt(0, polygon), ZEP::kNotSpecified);
  EXPECT_EQ(polygon, sentinel);
  EXPECT_EQ(standin::LivePolygons(), 0);

  // Index 4 is one past the last vertex and yields a vertex at the origin, where a texture set
  // index past the end throws.
  const ZEP::PolygonVertex past = mesh->VertexAt(4);
  EXPECT_EQ(past.x, 0.0);
  EXPECT_EQ(past.y, 0.0);
  EXPECT_EQ(past.z, 0.0);

  struct Update {
    const char* name;
    std::uint32_t polygon;
    std::uint32_t corner;
    std::vector<std::uint32_t> first, second;
  };
  // The refused updates would hit a real slot if only a flat index were checked. Corner 3 of
  // polygon 0 would be corner 0 of polygon 1, and 0x55555556 times 3 wraps in 32 bits to 2, the
  // last corner of polygon 0. Polygon and corner therefore have to be checked separately, before
  // multiplying.
  const Update updates[] = {
      {"corner 2 of the last", 1, 2, {0, 1, 2}, {0, 2, 9}},
      {"corner 0 of the first", 0, 0, {9, 1, 2}, {0, 2, 3}},
      {"corner past 2", 0, 3, {0, 1, 2}, {0, 2, 3}},
      {"polygon past the list", 2, 0, {0, 1, 2}, {0, 2, 3}},
      {"huge polygon", 0x55555556u, 0, {0, 1, 2}, {0, 2, 3}},
  };
  for (const Update& u : updates) {
    SCOPED_TRACE(u.name);
    auto updated = Square();
    // The new id 9 is taken although the mesh has just four vertices: the position is checked, the
    // vertex id is not.
    updated->UpdatePolygonVertexId(9, u.polygon, u.corner);
    ASSERT_EQ(updated->PolygonCount(), 2u);
    for (std::uint32_t i = 0; i < 2; ++i) {
      ZEP::IPolygon* out = nullptr;
      ASSERT_EQ(updated->PolygonAt(i, out), ZEP::kSpecified);
      std::unique_ptr<ZEP::IPolygon> owned(out);
      // Both polygons are read back, so a write that landed in the wrong one is caught too.
      EXPECT_EQ(Indices(out->VertexIndices()), i == 0 ? u.first : u.second);
    }
  }
}

}  // namespace
