#pragma once
// A rendering style of a document: a stored object whose look comes from a
// material asset, known by the asset's GUID. Made in the segment that owns it
// (segment->Create<YKxRenderingStyle>(assetGuid)).
#include "platform/nhe/NHeIDed.h"
#include "platform/zox/ZOxGUID.h"

class YKxRenderingStyle : public NHeIDed {
 public:
  explicit YKxRenderingStyle(const ZOxGUID& materialAssetGuid) : m_materialAssetGuid(materialAssetGuid) {}

  const ZOxGUID& GetMaterialAssetGUID() const { return m_materialAssetGuid; }

 private:
  ZOxGUID m_materialAssetGuid;
};
