#pragma once
// The library's polygon mesh for the translation framework: a translator fills
// it with a host mesh's vertex positions, triangles (three vertex indices
// each), styles and texture sets, then hands it to a framework consumer.
//  1. Construct with the framework id, the label and the placement; an
//     identity placement gives no transform (Transform answers null).
//  2. Fill it with the setters and PushBack calls; GenerateCanvasTexCoord adds
//     the unit square of the display length unit as a texture set.
//  3. The consumer reads it through ZEP::IPolygonMesh.
// The mesh owns its transform and its texture sets. Reads past the lists are
// answered safely: VertexAt gives the origin, PolygonAt and PolygonStyleAt
// answer kNotSpecified with their output left alone, UpdatePolygonVertexId
// writes nothing; VertexTextureSetAt throws std::out_of_range.
// PolygonAt hands out a new polygon the caller owns and deletes.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/nhe/NHeAllocator.h"
#include "platform/wl/WLxPoint3f.h"
#include "platform/zep/IPolygonMesh.h"
#include "platform/zep/Matrix3d.h"
#include "platform/zep/UTF16String.h"
#include "platform/zep/UTF8String.h"
#include "platform/zep/UnitTypeEnum.h"

class VarnholtMeshPolygonMesh : public ZEP::IPolygonMesh {
 public:
  using VertexList = std::vector<WLxPoint3f, NHeAllocator<WLxPoint3f>>;
  using IndexList = std::vector<std::uint32_t, NHeAllocator<std::uint32_t>>;

  VarnholtMeshPolygonMesh(const ZEP::UTF8String& id, const ZEP::UTF16String& label, const HyGeMatrix3d& placement);
  VarnholtMeshPolygonMesh(const VarnholtMeshPolygonMesh&) = delete;
  VarnholtMeshPolygonMesh& operator=(const VarnholtMeshPolygonMesh&) = delete;
  ~VarnholtMeshPolygonMesh() override;

  ZEP::UTF8String Id() const override { return m_id; }
  ZEP::UTF16String Label() const override { return m_label; }

  // Unknown to the library: each answers -1.
  double LinearTolerance() const override { return -1.0; }
  double AngularTolerance() const override { return -1.0; }
  double ParamTolerance() const override { return -1.0; }
  ZEP::IdSet Styles() const override { return m_styles; }

  std::uint32_t VertexCount() const override;
  ZEP::PolygonVertex VertexAt(std::uint32_t index) const override;
  std::uint32_t VertexTextureSetCount() const override;
  ZEP::ITextureVertexSet* VertexTextureSetAt(std::uint32_t index) const override;

  std::uint32_t PolygonCount() const override;
  ZEP::IsValueSpecifiedEnum PolygonAt(std::uint32_t index, ZEP::IPolygon*& polygon) const override;
  // The style of polygon `index`: 0 when the mesh has no style ids; else the
  // id at the map's entry for the polygon (when there is a map) or at the
  // polygon's own index. kNotSpecified when the polygon style set is empty or
  // the index or map entry falls outside its list.
  ZEP::IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t index, std::uint32_t& style) const override;
  ZEP::IsValueSpecifiedEnum PolygonStyles(ZEP::IdSetSet& styles) const override;

  const ZEP::Matrix3d* Transform() const override { return m_transform.get(); }
  // The mesh's values are in centimetres: sets `unit` to centimetre.
  ZEP::IsValueSpecifiedEnum LengthUnit(ZEP::UnitTypeEnum& unit) const override;
  bool IsVisible() const override { return m_visible; }

  void PushBackVertex(const WLxPoint3f& vertex) { m_vertices.push_back(vertex); }
  void PushBackPolygon(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void PushBackStyleId(std::uint32_t id) { m_polygonStyleIds.push_back(id); }
  // Corner `corner` (0 to 2) of triangle `polygon` becomes `vertexId`; a
  // corner outside the polygon list is left alone.
  void UpdatePolygonVertexId(std::uint32_t vertexId, std::uint32_t polygon, std::uint32_t corner);
  void SetVertices(const VertexList& vertices) { m_vertices = vertices; }
  void SetPolygons(const IndexList& polygons) { m_polygons = polygons; }
  void SetStyles(const ZEP::IdSet& styles) { m_styles = styles; }
  void SetPolygonStyleIds(const std::vector<std::uint32_t>& ids) { m_polygonStyleIds = ids; }
  void SetPolygonStyleSet(const ZEP::IdSetSet& set) { m_polygonStyleSet = set; }
  void SetPolygonSytleMap(const std::vector<std::int32_t>& map) { m_polygonStyleMap = map; }
  void SetDisplayLengthUnit(ZEP::UnitTypeEnum unit) { m_displayLengthUnit = unit; }
  void setVisibility(bool visible) { m_visible = visible; }

  // Appends a texture set of four vertices, the corners of a square whose side
  // is one display length unit in centimetres: (0, 0), (s, 0), (s, s), (0, s).
  void GenerateCanvasTexCoord();

 private:
  ZEP::UTF8String m_id;
  ZEP::UTF16String m_label;
  std::unique_ptr<ZEP::Matrix3d> m_transform;
  ZEP::IdSet m_styles;
  ZEP::IdSetSet m_polygonStyleSet;
  std::vector<std::uint32_t> m_polygonStyleIds;
  std::vector<std::int32_t> m_polygonStyleMap;
  VertexList m_vertices;
  IndexList m_polygons;
  std::vector<std::unique_ptr<ZEP::ITextureVertexSet>> m_textureSets;
  bool m_visible = true;
  ZEP::UnitTypeEnum m_displayLengthUnit = ZEP::kUnitTypeCentimeter;
};
