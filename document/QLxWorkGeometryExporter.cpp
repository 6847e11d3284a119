/*
 * Keeps two lookups for a work-feature export: collected nodes with their visibility, and id paths
 * by geometry. Initialize fills the first from the document. A derived exporter fills the second
 * through SetGeometryPath, and FindGeometryPath finds nothing before that.
 */
#include "document/QLxWorkGeometryExporter.h"

#include "document/QLxWorkFeatureUtilities.h"

QLxWorkGeometryExporter::QLxWorkGeometryExporter(YKxSceneDoc* document, const ZEP::UTF8String& parentId)
    : m_document(document), m_parentId(parentId) {}

QLxWorkGeometryExporter::~QLxWorkGeometryExporter() = default;

void QLxWorkGeometryExporter::Initialize(const ZEP::FilterOptions* filter, QLxViewTypeEnum viewType) {
  QLxWorkFeatureUtilities::GetWorkFeatures(m_document, filter, m_nodes, m_nodeVisibility, viewType);
}

bool QLxWorkGeometryExporter::FindGeometryPath(NHeRef<KNxGeometry3> geometry, ZEP::IdSet& path) const {
  auto found = m_geometryPaths.find(geometry);
  if (found == m_geometryPaths.end()) return false;
  path = found->second;
  return true;
}

bool QLxWorkGeometryExporter::IsNodeVisible(const NHeRef<JPxSceneNode>& node) const {
  // Searching instead of indexing adds no entry for an unknown node.
  auto found = m_nodeVisibility.find(node);
  return found != m_nodeVisibility.end() && found->second;
}

void QLxWorkGeometryExporter::SetGeometryPath(const NHeRef<KNxGeometry3>& geometry, const ZEP::IdSet& path) {
  m_geometryPaths[geometry] = path;
}
