/*
 * Holds a triangle mesh in flat lists and answers indexed queries for its vertices, polygons,
 * texture sets and styles. Triangles are stored as runs of three vertex indices, and a polygon
 * object is built from its run only when asked for. Texture coordinates share the vertex indices,
 * so adding a texture set also changes the polygons handed out afterwards.
 */
#include "document/VarnholtMeshPolygonMesh.h"

#include "platform/zep/PolygonFactory.h"
#include "platform/zep/UnitUtil.h"

namespace {

constexpr std::uint32_t kCorners = 3;

}  // namespace

VarnholtMeshPolygonMesh::VarnholtMeshPolygonMesh(const ZEP::UTF8String& id, const ZEP::UTF16String& label,
                                                 const HyGeMatrix3d& placement)
    : m_id(id), m_label(label) {
  // An identity placement creates no matrix, so readers of m_transform must allow for none.
  if (placement != HyGeMatrix3d::kIdentity) {
    m_transform = std::make_unique<ZEP::Matrix3d>();
    m_transform->SetHomogeneousTransf(placement);
  }
}

VarnholtMeshPolygonMesh::~VarnholtMeshPolygonMesh() = default;

std::uint32_t VarnholtMeshPolygonMesh::VertexCount() const { return static_cast<std::uint32_t>(m_vertices.size()); }

ZEP::PolygonVertex VarnholtMeshPolygonMesh::VertexAt(std::uint32_t index) const {
  if (index >= m_vertices.size()) return {};
  const WLxPoint3f& point = m_vertices[index];
  return {static_cast<double>(point.x), static_cast<double>(point.y), static_cast<double>(point.z)};
}

std::uint32_t VarnholtMeshPolygonMesh::VertexTextureSetCount() const {
  return static_cast<std::uint32_t>(m_textureSets.size());
}

ZEP::ITextureVertexSet* VarnholtMeshPolygonMesh::VertexTextureSetAt(std::uint32_t index) const {
  // An index past the end throws here, whereas VertexAt answers with a default vertex.
  return m_textureSets.at(index).get();
}

std::uint32_t VarnholtMeshPolygonMesh::PolygonCount() const {
  return static_cast<std::uint32_t>(m_polygons.size() / kCorners);
}

// Each call makes a new polygon and keeps no pointer to it. The output is written only on success.
ZEP::IsValueSpecifiedEnum VarnholtMeshPolygonMesh::PolygonAt(std::uint32_t index, ZEP::IPolygon*& polygon) const {
  if (index >= PolygonCount()) return ZEP::kNotSpecified;
  ZEP::IPolygon* made = ZEP::PolygonFactory::Create(kCorners);
  if (!made) return ZEP::kNotSpecified;
  // Polygon 2 starts at entry 6. Widening before the multiplication keeps a large index from
  // wrapping at 32 bits.
  const std::size_t first = static_cast<std::size_t>(index) * kCorners;
  for (std::uint32_t corner = 0; corner < kCorners; ++corner) {
    const std::uint32_t vertex = m_polygons[first + corner];
    made->SetVertexIndex(static_cast<std::int32_t>(corner), vertex);
    if (!m_textureSets.empty()) made->SetTextureVertexIndex(static_cast<std::int32_t>(corner), vertex);
  }
  polygon = made;
  return ZEP::kSpecified;
}

// Without style ids every polygon has style 0; without a map the polygon index is the slot itself.
// With map {1, -1, 0} and ids {7, 4}, polygon 0 gets style 4, polygon 1 none and polygon 2 style
// 7.
ZEP::IsValueSpecifiedEnum VarnholtMeshPolygonMesh::PolygonStyleAt(std::uint32_t index, std::uint32_t& style) const {
  if (m_polygonStyleSet.IsEmpty()) return ZEP::kNotSpecified;
  if (m_polygonStyleIds.empty()) {
    style = 0;
    return ZEP::kSpecified;
  }
  std::size_t slot = index;
  if (!m_polygonStyleMap.empty()) {
    if (index >= m_polygonStyleMap.size() || m_polygonStyleMap[index] < 0) return ZEP::kNotSpecified;
    slot = static_cast<std::size_t>(m_polygonStyleMap[index]);
  }
  if (slot >= m_polygonStyleIds.size()) return ZEP::kNotSpecified;
  style = m_polygonStyleIds[slot];
  return ZEP::kSpecified;
}

ZEP::IsValueSpecifiedEnum VarnholtMeshPolygonMesh::PolygonStyles(ZEP::IdSetSet& styles) const {
  if (m_polygonStyleSet.IsEmpty()) return ZEP::kNotSpecified;
  styles = m_polygonStyleSet;
  return ZEP::kSpecified;
}

ZEP::IsValueSpecifiedEnum VarnholtMeshPolygonMesh::LengthUnit(ZEP::UnitTypeEnum& unit) const {
  unit = ZEP::kUnitTypeCentimeter;
  return ZEP::kSpecified;
}

void VarnholtMeshPolygonMesh::PushBackPolygon(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  m_polygons.push_back(a);
  m_polygons.push_back(b);
  m_polygons.push_back(c);
}

void VarnholtMeshPolygonMesh::UpdatePolygonVertexId(std::uint32_t vertexId, std::uint32_t polygon,
                                                    std::uint32_t corner) {
  // Corner 3 of polygon 0 would otherwise land on slot 3, the first corner of polygon 1.
  if (corner >= kCorners) return;
  const std::size_t slot = static_cast<std::size_t>(polygon) * kCorners + corner;
  if (slot >= m_polygons.size()) return;
  m_polygons[slot] = vertexId;
}

void VarnholtMeshPolygonMesh::GenerateCanvasTexCoord() {
  const double side = ZEP::UnitUtil::ScaleFactorToCM(m_displayLengthUnit);
  auto set = std::make_unique<ZEP::TextureVertexSet2D>();
  set->Add({0.0, 0.0});
  set->Add({side, 0.0});
  set->Add({side, side});
  set->Add({0.0, side});
  m_textureSets.push_back(std::move(set));
}
