#pragma once
// What the create and edit requests of mesh features share. Run on a part
// document (GVxMeshFeatureArguments), a request makes the feature's scene node
// (JPxMeshFeatureNode) with one mesh body node drawn by one indexed mesh of
// the vertices, normals and their indices, edges left out when IgnoreEdge(true)
// was called; GetMeshFeature and GetIndexedMesh give the feature and the
// meshes afterwards (empty before, or when the request failed). Each request
// fails by its class name and without a part; the arguments of the last one
// run are kept for tests (standin::LastMeshFeatureRequest).
#include <string>
#include <vector>

#include "platform/gv/GVxMeshFeatureArguments.h"
#include "platform/jp/JPxDisplayListIndexedMesh.h"
#include "platform/kn/KNxMeshFeature.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxChangeRequest.h"

class GVxMeshFeatureRequest : public YKxChangeRequest {
 public:
  void IgnoreEdge(bool ignore) { m_ignoreEdges = ignore; }
  NHeRef<KNxMeshFeature> GetMeshFeature() const { return m_feature; }
  std::vector<NHeRef<JPxDisplayListIndexedMesh>> GetIndexedMesh() const { return m_meshes; }

  std::string GetJournalText() const override;

 protected:
  explicit GVxMeshFeatureRequest(GVxMeshFeatureArguments arguments) : m_arguments(std::move(arguments)) {}
  ZOxResult _Execute(YKxSceneDoc* document) override;
  // The feature the request shows the mesh with: a new one, or the one edited;
  // empty when there is none.
  virtual NHeRef<KNxMeshFeature> TargetFeature(YKxSceneDoc* document) = 0;

  const GVxMeshFeatureArguments& Arguments() const { return m_arguments; }

 private:
  GVxMeshFeatureArguments m_arguments;
  bool m_ignoreEdges = false;
  NHeRef<KNxMeshFeature> m_feature;
  std::vector<NHeRef<JPxDisplayListIndexedMesh>> m_meshes;
};
