#pragma once
// The export of one document's work features, as the translator's own
// exporter derives it: it collects the exportable work-feature nodes with
// their visibility (Initialize), and keeps the framework id path of each work
// geometry the derived exporter exported, for the PMI export to find the path
// of the geometry an annotation is attached to (FindGeometryPath).
//   1. SmartPtr<QLxWorkGeometryExporter> exporter(new MyExporter(doc, parentId));
//   2. exporter->Initialize(filter, viewType);   (once: a second call appends again)
//   3. exporter->ExportWorkFeatures();  the derived exporter walks GetNodes(),
//      exports each and records its geometry's path with SetGeometryPath.
//   4. the PMI export asks FindGeometryPath.
// Counted (QLxCountedObj); the document is not owned. The library never calls
// ExportWorkFeatures and never writes the path map itself.
#include <cstddef>
#include <map>
#include <vector>

#include "document/QLxViewTypeEnum.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxGeometry3.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zep/FilterOptions.h"
#include "platform/zep/IdSet.h"
#include "platform/zep/UTF8String.h"
#include "services/QLxCountedObj.h"

class QLxWorkGeometryExporter : public QLxCountedObj {
 public:
  QLxWorkGeometryExporter(YKxSceneDoc* document, const ZEP::UTF8String& parentId);
  ~QLxWorkGeometryExporter() override;

  // Exports the collected work features; true when all of them were exported.
  virtual bool ExportWorkFeatures() = 0;

  void Initialize(const ZEP::FilterOptions* filter, QLxViewTypeEnum viewType);
  // True with the path copied out when the geometry was exported; false with
  // the output untouched otherwise.
  bool FindGeometryPath(NHeRef<KNxGeometry3> geometry, ZEP::IdSet& path) const;

  const ZEP::UTF8String& GetParentId() const { return m_parentId; }
  YKxSceneDoc* SceneDoc() const { return m_document; }
  std::size_t Size() const { return m_nodes.size(); }

 protected:
  const std::vector<NHeRef<JPxSceneNode>>& GetNodes() const { return m_nodes; }
  const std::map<NHeRef<JPxSceneNode>, bool>& GetNodeVisibility() const { return m_nodeVisibility; }
  // Whether the node was visible when collected; false for a node not collected.
  bool IsNodeVisible(const NHeRef<JPxSceneNode>& node) const;
  // Records (or replaces) the id path of an exported geometry.
  void SetGeometryPath(const NHeRef<KNxGeometry3>& geometry, const ZEP::IdSet& path);

 private:
  YKxSceneDoc* m_document;
  ZEP::UTF8String m_parentId;
  std::vector<NHeRef<JPxSceneNode>> m_nodes;
  std::map<NHeRef<JPxSceneNode>, bool> m_nodeVisibility;
  std::map<NHeRef<KNxGeometry3>, ZEP::IdSet> m_geometryPaths;
};
