/*
 * Gathers tessellated polygon meshes and flattens them into plain lists once their file arrives.
 * The constructor and the two setters only write to the settings object that CustomizedServices
 * hands out. One Consume overload fills a pending list, the other drains it through CombineMeshes,
 * the one place that writes the three result lists. Nothing here empties those results, so several
 * files add up in one preview.
 */
#include "document/QLxMeshPreviewUtil.h"

#include "platform/zep/IPolygon.h"
#include "platform/zep/IPolygonMesh.h"
#include "platform/zep/UnitScaleSettings.h"

namespace QLxMeshPreviewUtil {
namespace {

// The scale type that scales every length to one constant unit.
constexpr std::int32_t kConstantUnitScale = 1;

void AppendNormal(std::vector<double>& normals, const ZEP::Normal& normal) {
  normals.push_back(normal.x);
  normals.push_back(normal.y);
  normals.push_back(normal.z);
}

}  // namespace

PreviewMeshConsumer::PreviewMeshConsumer() : m_settings(std::make_unique<ZEP::EditableModelingServiceSettings>()) {
  m_settings->SetWantQBLTessellation(true);
  m_settings->SetWantFlushTransform(true);
  m_settings->FlushTransformSettings().SetFlushLeafGeometryTransform(true);
}

PreviewMeshConsumer::~PreviewMeshConsumer() = default;

void PreviewMeshConsumer::BeginProcess() {}
void PreviewMeshConsumer::EndProcess() {}

ZEP::ConsumptionResultEnum PreviewMeshConsumer::Consume(ZEP::IPolygonMesh* mesh) {
  if (mesh) m_meshes.push_back(mesh);
  return ZEP::kConsumeSkip;
}

ZEP::ConsumptionResultEnum PreviewMeshConsumer::Consume(ZEP::IFile* file) {
  if (!file) return ZEP::kConsumeSkip;
  CombineMeshes();
  return ZEP::kConsumeStop;
}

ZEP::ModelingServiceSettings* PreviewMeshConsumer::CustomizedServices() { return m_settings.get(); }

void PreviewMeshConsumer::SetTessellationParameters(double surfaceTolerance, double normalTolerance,
                                                    double maxEdgeLength, double gridAspectRatio) {
  m_settings->SetWantQBLTessellation(true);
  ZEP::EditableTessellationSettings& tessellation = m_settings->TessellationSettings();
  tessellation.SetSurfaceTolerance(surfaceTolerance, true);
  tessellation.SetNormalTolerance(normalTolerance);
  tessellation.SetMaxEdgeLength(maxEdgeLength, true);
  tessellation.SetGridAspectRatio(gridAspectRatio);
}

void PreviewMeshConsumer::SetUnitScale(ZEP::UnitTypeEnum unit) {
  // The three values work together: the flag turns scaling on, the type selects a constant target,
  // and the unit is that target.
  ZEP::EditableUnitScaleSettings unitScale;
  unitScale.SetWantUnitScale(true);
  unitScale.SetUnitScaleType(kConstantUnitScale);
  unitScale.SetConstantTargetUnit(unit);
  m_settings->SetUnitScaleSettings(unitScale);
}

void PreviewMeshConsumer::CombineMeshes() {
  // Indices of the new meshes follow the vertices combined for earlier files.
  auto base = static_cast<std::uint32_t>(m_vertices.size() / 3);
  for (ZEP::IPolygonMesh* mesh : m_meshes) {
    const std::uint32_t polygonCount = mesh->PolygonCount();
    for (std::uint32_t p = 0; p < polygonCount; ++p) {
      ZEP::IPolygon* made = nullptr;
      if (mesh->PolygonAt(p, made) != ZEP::kSpecified) continue;
      const std::unique_ptr<ZEP::IPolygon> polygon(made);
      if (!polygon) continue;
      const std::int32_t corners = polygon->VertexCount();
      const std::uint32_t* vertexIndices = polygon->VertexIndices();
      // A polygon without corners or indices adds nothing to either list, which keeps one normal
      // (three doubles) per stored index.
      if (corners < 1 || !vertexIndices) continue;
      const std::uint32_t* normalIndices = polygon->NormalIndices();
      for (std::int32_t k = 0; k < corners; ++k) {
        // Mesh indices count from the mesh's own first vertex: with 8 vertices combined before it,
        // index 2 becomes 10.
        m_polygons.push_back(vertexIndices[k] + base);
        // A normal is appended even when the polygon has none; leaving it out would shift every
        // later normal against its index.
        AppendNormal(m_normals, normalIndices ? mesh->VertexNormalAt(normalIndices[k]) : ZEP::Normal{});
      }
    }
    const std::uint32_t vertexCount = mesh->VertexCount();
    for (std::uint32_t v = 0; v < vertexCount; ++v) {
      const ZEP::PolygonVertex vertex = mesh->VertexAt(v);
      m_vertices.push_back(vertex.x);
      m_vertices.push_back(vertex.y);
      m_vertices.push_back(vertex.z);
    }
    // Raised only after the mesh's corners are stored, since they need its own start: meshes of 4
    // and 6 vertices get bases 0 and 4, and the next one gets 10.
    base += vertexCount;
  }
  m_meshes.clear();
}

}  // namespace QLxMeshPreviewUtil
