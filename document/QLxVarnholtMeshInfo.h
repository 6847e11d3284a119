#pragma once
// One mesh to import as a mesh feature, as a translator fills it: vertices and
// their indices, normals and theirs, colours, texture coordinates, the
// feature's name and the values the host's mesh-feature requests take (their
// meaning is the host's; QLxMeshesUtils passes them on in order). The uniform
// colour and style are passed only when the uniform style flag is set. The
// material and the spare value are the translator's own. A plain value; the
// uniform colour pointer is not owned.
#include <cstdint>
#include <vector>

#include "platform/nhe/NHeAllocator.h"
#include "platform/wl/WLxColor.h"
#include "platform/wl/WLxMaterial.h"
#include "platform/wl/WLxPoint3f.h"
#include "platform/wl/WLxTexCoord2.h"
#include "platform/zox/ZOxStringAllocator.h"

struct QLxVarnholtMeshInfo {
  std::vector<WLxPoint3f, NHeAllocator<WLxPoint3f>> vertices;
  std::vector<std::uint32_t, NHeAllocator<std::uint32_t>> vertexIndices;
  std::vector<WLxVector3f, NHeAllocator<WLxVector3f>> normals;
  std::vector<std::uint32_t, NHeAllocator<std::uint32_t>> normalIndices;
  std::int32_t requestValue1 = 0;
  ZOxWString name;
  std::int32_t requestValue2 = 0;
  bool uniformStyle = false;
  const WLxColor* uniformColor = nullptr;
  WLxMaterial material;
  std::vector<WLxColor, NHeAllocator<WLxColor>> colors;
  std::int64_t spare = 0;
  std::vector<std::vector<WLxTexCoord2>> texCoordSets;
  std::vector<std::uint32_t, NHeAllocator<std::uint32_t>> indexList1;
  std::vector<std::uint32_t, NHeAllocator<std::uint32_t>> indexList2;
  std::int32_t uniformStyleValue = 0;
  std::vector<std::int32_t> styleList;
  std::vector<std::uint32_t, NHeAllocator<std::uint32_t>> indexList3;
  std::uint8_t requestFlag = 0;
};
