#pragma once
// The request that makes a mesh feature in a mesh folder of a part:
// GVxMeshFeatureCreateRequest(part, name, folder, group node, vertices, vertex
// indices, normals, normal indices, colours, texture coordinate sets, index
// list 1, index list 2, uniform style, style list, index list 3, uniform
// colour, flag, value 1, value 2, mode, 0). The new feature is named by the
// host ("Mesh<n>"), listed in the folder and in the part's mesh browser tree.
// Journaled "Execute GVxMeshFeatureCreateRequest(name=<name>, mode=<mode>)";
// fails as "GVxMeshFeatureCreateRequest" (see GVxMeshFeatureRequest.h).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gv/GVxMeshFeatureRequest.h"

class GVxMeshFeatureCreateRequest : public GVxMeshFeatureRequest {
 public:
  GVxMeshFeatureCreateRequest(const NHeRef<KNxPart>& part, const std::wstring& name,
                              const NHeRef<KNxMeshFolder>& folder, const NHeRef<JPxMeshGroupNode>& groupNode,
                              const GVxMeshFeatureArguments::Points& vertices,
                              const GVxMeshFeatureArguments::Indices& vertexIndices,
                              const GVxMeshFeatureArguments::Vectors& normals,
                              const GVxMeshFeatureArguments::Indices& normalIndices,
                              const GVxMeshFeatureArguments::Colors& colors,
                              const GVxMeshFeatureArguments::TexCoordSets& texCoordSets,
                              const GVxMeshFeatureArguments::Indices& indexList1,
                              const GVxMeshFeatureArguments::Indices& indexList2, std::int32_t uniformStyle,
                              const std::vector<std::int32_t>& styleList,
                              const GVxMeshFeatureArguments::Indices& indexList3, const WLxColor* uniformColor,
                              std::uint8_t flag, std::int32_t value1, std::int32_t value2, std::int32_t mode,
                              int last)
      : GVxMeshFeatureRequest(GVxMeshFeatureArguments{part, name, folder, groupNode, vertices, vertexIndices, normals,
                                                      normalIndices, colors, texCoordSets, indexList1, indexList2,
                                                      uniformStyle, styleList, indexList3, uniformColor, flag, value1,
                                                      value2, mode, NHeRef<KNxMeshFeature>()}),
        m_last(last) {}
  const char* GetRequestName() const override { return "GVxMeshFeatureCreateRequest"; }
  int GetLastArgument() const { return m_last; }

 protected:
  NHeRef<KNxMeshFeature> TargetFeature(YKxSceneDoc* document) override;

 private:
  int m_last;
};
