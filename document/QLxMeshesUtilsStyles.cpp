// Rendering styles for the colours of imported meshes.
#include <algorithm>

#include "document/QLxMeshesUtils.h"
#include "document/QLxVrnUtils.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/yk/NQxStyleUtil.h"
#include "platform/yk/NQxStylesManager.h"
#include "platform/yk/YKxStylesCollection.h"

namespace QLxMeshesUtils {
namespace {

// Both lookups by name take the document's own styles, then its library's.
constexpr int kOwnThenLibrary = 2;
constexpr int kNewStyleEditFlag = 0;
constexpr float kRGBShininess = 10.0f;
constexpr float kOpaque = 1.0f;
const std::wstring kDefaultStyleName = L"Default";

// A colour channel (0 to 1) on the 0 to 255 scale, truncated toward zero.
int Channel255(float channel) { return static_cast<int>(static_cast<double>(channel) * 255.0); }

}  // namespace

std::wstring RGBStyleName(int red, int green, int blue) {
  return std::to_wstring(red) + L"," + std::to_wstring(green) + L"," + std::to_wstring(blue);
}

WLxMaterial MaterialFromRGB(const int* rgb, float transparency) {
  // Dividing by 255.0 keeps the fraction, so 51 becomes 0.2; an integer division would turn every
  // value below 255 into 0.
  const float red = static_cast<float>(rgb[0] / 255.0);
  const float green = static_cast<float>(rgb[1] / 255.0);
  const float blue = static_cast<float>(rgb[2] / 255.0);
  WLxMaterial material(WLxColor(red, green, blue, 1.0f), WLxColor(red, green, blue, 1.0f),
                       WLxColor(0.0f, 0.0f, 0.0f, 1.0f), WLxColor(1.0f, 1.0f, 1.0f, 1.0f), kRGBShininess);
  // Transparency is set apart from the colours, whose alpha stays 1 whatever the transparency is.
  material.SetTransparency(transparency);
  return material;
}

NHeRef<YKxRenderingStyle> FindInDocDefaultStyleCollection(DocDefaultStyleInfo& info, const WLxMaterial& material) {
  if (info.names.empty()) return {};
  std::wstring library;
  // The library name stays empty unless the collection's internal name marks it as such a library;
  // the loop below picks its lookup by whether this string is empty.
  if (info.collection && NQxStylesManager::StyleFromLustrinLibrary(info.collection->GetInternalName()))
    library = NQxStyleUtil::Get()->GetLibraryName(info.collection);
  // The order of the names is the order of preference. A name that no longer leads to a style is
  // simply passed over.
  for (const std::wstring& name : info.names) {
    NHeRef<YKxStyle> style;
    if (!library.empty())
      style = NQxStyleUtil::Get()->GetLibraryStyle(library, name);
    else if (info.collection)
      style = info.collection->GetStyleByName(name, kOwnThenLibrary);
    const NHeRef<YKxRenderingStyle> rendering(style);
    // The target test has to come first, since the other two conditions read through the
    // reference.
    if (rendering.HasTarget() && rendering->GetRenderAttributes() == material && !rendering->HasTexture())
      return rendering;
  }
  return {};
}

NHeRef<YKxRenderingStyle> CreateAndAddRenderStyle(DocDefaultStyleInfo& info, const WLxMaterial& material,
                                                  const std::wstring& name, float /*unused*/) {
  // A match by material wins over the requested name, so the returned style can have a name other
  // than `name`.
  if (NHeRef<YKxRenderingStyle> found = FindInDocDefaultStyleCollection(info, material); found.HasTarget())
    return found;
  if (!info.collection) return {};
  const WLxColor& diffuse = material.GetDiffuse();
  // Channels are truncated, not rounded: with no name given, a diffuse colour of (1.0, 0.5, 0.0)
  // is called "255,127,0".
  const std::wstring styleName =
      !name.empty() ? name : RGBStyleName(Channel255(diffuse.Red()), Channel255(diffuse.Green()),
                                          Channel255(diffuse.Blue()));
  // A style that already has this name is returned with its own attributes; the material is
  // applied only to a newly created one.
  NHeRef<YKxRenderingStyle> style(info.collection->GetStyleByName(styleName, kOwnThenLibrary));
  if (!style.HasTarget()) {
    YKxRenderingStyle* created =
        YKxRenderingStyle::Create(info.collection->GetSegment(), styleName, kNewStyleEditFlag);
    if (!created) return {};
    // The material is set before the style joins the collection, so the collection does not
    // receive it unfinished.
    created->SetRenderAttributes(material);
    if (!info.collection->AddStyle(created)) {
      // The name belongs to a style of another kind: the new style would be
      // in no collection.
      info.collection->GetSegment()->Delete(created);
      return {};
    }
    style = NHeRef<YKxRenderingStyle>(created);
  }
  // The search by material looks only at listed names, so this entry is what lets a later call
  // with the same material find the style. The check keeps a reused style from being listed twice.
  if (std::find(info.names.begin(), info.names.end(), styleName) == info.names.end())
    info.names.push_back(styleName);
  return style;
}

NHeRef<YKxRenderingStyle> CreateAndAddRenderStyle(DocDefaultStyleInfo& info, const int* rgb, float transparency) {
  if (!rgb) return {};
  const WLxMaterial material = MaterialFromRGB(rgb, transparency);
  if (NHeRef<YKxRenderingStyle> found = FindInDocDefaultStyleCollection(info, material); found.HasTarget())
    return found;
  // The name is built from the original integers, because going through float channels and
  // truncation could end one lower.
  return CreateAndAddRenderStyle(info, material, RGBStyleName(rgb[0], rgb[1], rgb[2]), 0.0f);
}

bool CreateMaterialAndStylename(YKxSceneDoc* document, const int* rgb, WLxMaterial& material,
                                std::wstring& styleName) {
  if (!document || !rgb) return false;
  // Set before any lookup, so the caller gets the material even when the document has no style
  // collection.
  material = MaterialFromRGB(rgb, kOpaque);
  // This info is local, so names gathered in it are gone on return and no caller's list changes.
  DocDefaultStyleInfo info;
  QLxVrnUtils::GetDocDefaultStyleInfo(document, info, true);
  if (info.collection) {
    const NHeRef<YKxStyle> named = info.collection->GetStyleByName(kDefaultStyleName, kOwnThenLibrary);
    if (named.HasTarget()) info.collection->SetDefaultStyle(named);
  }
  const NHeRef<YKxRenderingStyle> found = FindInDocDefaultStyleCollection(info, material);
  // With no match the name is only a proposal: this function does not itself create a style for
  // it.
  styleName = found.HasTarget() ? found->GetName() : RGBStyleName(rgb[0], rgb[1], rgb[2]);
  return true;
}

NHeRef<YKxRenderingStyle> GetDefaultRenderStyle(YKxStylesCollection* collection) {
  if (!collection) return {};
  const std::vector<YKxStyle*> styles = collection->GetStyles(kOwnThenLibrary);
  auto byInternalName = [&styles](const std::wstring& internalName) -> YKxStyle* {
    for (YKxStyle* style : styles)
      if (style->GetInternalName() == internalName) return style;
    return nullptr;
  };
  // The whole list is searched for "Default" before styles without an internal name count, so an
  // unnamed style standing earlier in the list does not win.
  YKxStyle* style = byInternalName(kDefaultStyleName);
  if (!style) style = byInternalName(std::wstring());
  // A null pointer passes through both references and comes out as an empty result.
  return NHeRef<YKxRenderingStyle>(NHeRef<YKxStyle>(style));
}

}  // namespace QLxMeshesUtils
