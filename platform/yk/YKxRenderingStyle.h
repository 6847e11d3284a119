#pragma once
// A rendering style (an appearance): a style whose look is its render
// attributes (a material; "not a material" until set), optionally a texture
// (its file name and the picture the host loaded from it,
// standin::SetTexture), and optionally an appearance asset. A style made from
// a material asset is known by the asset's GUID.
//  - Create(segment, name, editFlag[, asset]) makes a cached style in the
//    segment (the collection's), journaled "YKxRenderingStyle::Create <name>
//    <editFlag>"; null when a test makes "YKxRenderingStyle::Create" fail. The
//    caller adds it to the collection.
//  - GetTextureAverageColor computes the average of the texture's pixels
//    (costly on the host), journaled "YKxRenderingStyle::GetTextureAverageColor
//    <file>"; false when the style has no texture picture.
#include <string>

#include "platform/lustrin/NQxLustrinAssetPtr.h"
#include "platform/wl/WLxColor.h"
#include "platform/wl/WLxImage.h"
#include "platform/wl/WLxMaterial.h"
#include "platform/yk/YKxStyle.h"
#include "platform/zox/ZOxGUID.h"

class NHeSegment;

class YKxRenderingStyle : public YKxStyle {
 public:
  explicit YKxRenderingStyle(const ZOxGUID& materialAssetGuid)
      : YKxStyle(L"", true), m_materialAssetGuid(materialAssetGuid) {}
  YKxRenderingStyle(std::wstring name, bool cached) : YKxStyle(std::move(name), cached) {}

  static YKxRenderingStyle* Create(NHeSegment* segment, const std::wstring& name, int editFlag);
  static YKxRenderingStyle* Create(NHeSegment* segment, const std::wstring& name, int editFlag,
                                   const NQxLustrinAssetPtr& asset);

  const ZOxGUID& GetMaterialAssetGUID() const { return m_materialAssetGuid; }
  const WLxMaterial& GetRenderAttributes() const { return m_renderAttributes; }
  void SetRenderAttributes(const WLxMaterial& material) { m_renderAttributes = material; }
  const std::wstring& GetTextureFileName() const { return m_textureFileName; }
  bool HasTexture() const { return !m_textureFileName.empty(); }
  bool GetTextureAverageColor(WLxColor& average) const;
  const NQxLustrinAssetPtr& GetAppearanceAsset() const { return m_asset; }

 private:
  friend struct standin::detail::StyleAccess;

  ZOxGUID m_materialAssetGuid{};
  WLxMaterial m_renderAttributes;
  std::wstring m_textureFileName;
  WLxImage m_texture{0, 0};
  NQxLustrinAssetPtr m_asset;
};
