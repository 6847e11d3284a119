#pragma once
// What the mesh-feature requests (GVxMeshFeatureCreateRequest,
// GVxMeshFeatureEditRequest) are given, in the order they take it. The
// meaning of the plain values (request values, index lists, style list, flag,
// mode) is the host's; the stand-in keeps them as given.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/kn/KNxMeshFeature.h"
#include "platform/kn/KNxMeshFolder.h"
#include "platform/kn/KNxPart.h"
#include "platform/jp/JPxMeshGroupNode.h"
#include "platform/nhe/NHeAllocator.h"
#include "platform/nhe/NHeRef.h"
#include "platform/wl/WLxColor.h"
#include "platform/wl/WLxPoint3f.h"
#include "platform/wl/WLxTexCoord2.h"

struct GVxMeshFeatureArguments {
  using Points = std::vector<WLxPoint3f, NHeAllocator<WLxPoint3f>>;
  using Vectors = std::vector<WLxVector3f, NHeAllocator<WLxVector3f>>;
  using Indices = std::vector<std::uint32_t, NHeAllocator<std::uint32_t>>;
  using Colors = std::vector<WLxColor, NHeAllocator<WLxColor>>;
  using TexCoordSets = std::vector<std::vector<WLxTexCoord2>>;

  NHeRef<KNxPart> part;
  std::wstring name;
  NHeRef<KNxMeshFolder> folder;
  NHeRef<JPxMeshGroupNode> groupNode;
  Points vertices;
  Indices vertexIndices;
  Vectors normals;
  Indices normalIndices;
  Colors colors;
  TexCoordSets texCoordSets;
  Indices indexList1;
  Indices indexList2;
  std::int32_t uniformStyle = -1;
  std::vector<std::int32_t> styleList;
  Indices indexList3;
  const WLxColor* uniformColor = nullptr;
  std::uint8_t flag = 0;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t mode = 0;
  // Create: 0. Edit: the feature being edited.
  NHeRef<KNxMeshFeature> edited;
};
