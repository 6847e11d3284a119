#pragma once
// The request that gives a mesh feature a new mesh: the arguments of
// GVxMeshFeatureCreateRequest with the feature being edited last. Its scene
// node's mesh is replaced; GetMeshFeature gives the edited feature. Journaled
// "Execute GVxMeshFeatureEditRequest(name=<name>, mode=<mode>)"; fails as
// "GVxMeshFeatureEditRequest", and without a feature.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gv/GVxMeshFeatureRequest.h"

class GVxMeshFeatureEditRequest : public GVxMeshFeatureRequest {
 public:
  GVxMeshFeatureEditRequest(const NHeRef<KNxPart>& part, const std::wstring& name,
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
                            const NHeRef<KNxMeshFeature>& feature)
      : GVxMeshFeatureRequest(GVxMeshFeatureArguments{part, name, folder, groupNode, vertices, vertexIndices, normals,
                                                      normalIndices, colors, texCoordSets, indexList1, indexList2,
                                                      uniformStyle, styleList, indexList3, uniformColor, flag, value1,
                                                      value2, mode, feature}) {}
  const char* GetRequestName() const override { return "GVxMeshFeatureEditRequest"; }

 protected:
  NHeRef<KNxMeshFeature> TargetFeature(YKxSceneDoc* document) override;
};
