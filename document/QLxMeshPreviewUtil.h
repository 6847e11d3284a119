#pragma once
// QLxMeshPreviewUtil::PreviewMeshConsumer: a framework consumer that asks the
// framework to tessellate what a producer delivers and combines the polygon
// meshes it receives into one flat preview: x, y, z of every vertex, the
// vertex indices of every polygon corner into that combined list, and one
// normal (x, y, z) per corner, parallel to the indices.
//  1. Construct (tessellation and flushed placements are asked for), then
//     SetTessellationParameters and SetUnitScale as the translator wants.
//  2. Hand it to the framework: each mesh is kept (not owned) until the next
//     file is consumed; Consume(IFile*) appends those meshes to the lists,
//     their indices offset by the vertices combined before, and forgets them.
//     So each mesh is combined once, and no mesh pointer is kept past its file.
//  3. Read GetVertices, GetNormals, GetPolygons.
// A corner without normal indices gets the default normal (0, 0, 0). The
// consumer owns its settings (CustomizedServices) and the polygons it asks for.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/zep/IConsumer.h"
#include "platform/zep/ModelingServiceSettings.h"
#include "platform/zep/UnitTypeEnum.h"

namespace ZEP {
class IFile;
class IPolygonMesh;
}  // namespace ZEP

namespace QLxMeshPreviewUtil {

class PreviewMeshConsumer : public ZEP::IConsumer {
 public:
  PreviewMeshConsumer();
  PreviewMeshConsumer(const PreviewMeshConsumer&) = delete;
  PreviewMeshConsumer& operator=(const PreviewMeshConsumer&) = delete;
  ~PreviewMeshConsumer() override;

  void BeginProcess() override;
  void EndProcess() override;
  using ZEP::IConsumer::Consume;
  // Keeps the mesh for the next file (a null mesh is not kept); kConsumeSkip.
  ZEP::ConsumptionResultEnum Consume(ZEP::IPolygonMesh* mesh) override;
  // Combines the meshes kept since the previous file; kConsumeStop. A null
  // file combines nothing (kConsumeSkip).
  ZEP::ConsumptionResultEnum Consume(ZEP::IFile* file) override;
  ZEP::ModelingServiceSettings* CustomizedServices() override;

  std::vector<double> GetVertices() const { return m_vertices; }
  std::vector<double> GetNormals() const { return m_normals; }
  std::vector<std::uint32_t> GetPolygons() const { return m_polygons; }

  void SetTessellationParameters(double surfaceTolerance, double normalTolerance, double maxEdgeLength,
                                 double gridAspectRatio);
  // Asks the framework to scale every length to `unit`.
  void SetUnitScale(ZEP::UnitTypeEnum unit);

 private:
  void CombineMeshes();

  std::unique_ptr<ZEP::EditableModelingServiceSettings> m_settings;
  std::vector<ZEP::IPolygonMesh*> m_meshes;
  std::vector<double> m_vertices;
  std::vector<std::uint32_t> m_polygons;
  std::vector<double> m_normals;
};

}  // namespace QLxMeshPreviewUtil
