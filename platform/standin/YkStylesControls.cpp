/*
 * Builds and edits a document's style collections. RenderingStyles and MaterialStyles both go
 * through collectionOf, which supplies the styles interface and the collection when they are
 * missing; the Add functions then create a style in a segment and enter it in one of the
 * collection's lists. Own and library styles differ in the list, the segment and the last
 * constructor argument. The public functions ignore a null document, collection or style they are
 * asked to change.
 */
#include <memory>
#include <utility>

#include "platform/standin/YkControls.h"
#include "platform/yk/YKxStyles.h"

namespace standin::detail {

struct StyleAccess {
  static std::wstring& InternalName(YKxStyle* style) { return style->m_internalName; }
  static void SetTexture(YKxRenderingStyle* style, const std::wstring& fileName, const WLxImage& picture) {
    style->m_textureFileName = fileName;
    style->m_texture = picture;
  }
  static void SetAsset(YKxRenderingStyle* style, const NQxLustrinAssetPtr& asset) { style->m_asset = asset; }
};

struct StylesAccess {
  static std::wstring& InternalName(YKxStylesCollection* collection) { return collection->m_internalName; }
  // Returns the reference member itself rather than its target, so collectionOf can fill an empty
  // one in place.
  static NHeRef<YKxStylesCollection>& Collection(YKxStyles* styles, bool rendering) {
    return rendering ? styles->m_rendering : styles->m_material;
  }
  // The given arguments come first and the cached flag is appended as true, so AddMaterialStyle
  // with L"Steel" constructs the style from (L"Steel", true). The style class must have a
  // constructor of that shape.
  template <class Style, class... Args>
  static Style* AddOwn(YKxStylesCollection* collection, Args&&... args) {
    if (!collection) return nullptr;
    auto* style = collection->GetSegment()->Create<Style>(std::forward<Args>(args)..., true);
    // A style the list refuses is deleted from the segment that made it, so no stray style stays
    // behind and the caller gets null.
    if (!collection->m_own.Add(style)) {
      collection->GetSegment()->Delete(style);
      return nullptr;
    }
    return style;
  }
  // Works like AddOwn, but the style lives in the collection's own library segment and its flag is
  // false. Creation and deletion must name that same segment.
  template <class Style, class... Args>
  static Style* AddLibrary(YKxStylesCollection* collection, Args&&... args) {
    if (!collection) return nullptr;
    auto* style = collection->m_librarySegment.Create<Style>(std::forward<Args>(args)..., false);
    if (!collection->m_library.Add(style)) {
      collection->m_librarySegment.Delete(style);
      return nullptr;
    }
    return style;
  }
};

struct StyleLookupAccess {
  static std::size_t Lookups(const YKxStylesCollection* collection) { return collection->m_lookups; }
};

struct DocStylesAccess {
  static NHeRef<YKxRenderingStyle>& PartStyle(YKxSceneDoc* document) { return document->m_partStyle; }
};

}  // namespace standin::detail

namespace standin {
namespace {

using detail::DocStylesAccess;
using detail::StylesAccess;

YKxStylesCollection* collectionOf(YKxSceneDoc* document, bool rendering) {
  if (!document) return nullptr;
  // Has to come first: the next line passes the result of GetStyles on to code that dereferences
  // it.
  SetStylesInterface(document);
  NHeRef<YKxStylesCollection>& collection = StylesAccess::Collection(document->GetInterfaceSet()->GetStyles(), rendering);
  // Only a reference without a target is filled, so repeated calls return the same collection and
  // its styles are kept.
  if (!collection.HasTarget()) collection = document->GetSegment()->Create<YKxStylesCollection>();
  return collection.GetTarget();
}

}  // namespace

// An interface already present is left alone; replacing it would drop the collections it refers
// to.
void SetStylesInterface(YKxSceneDoc* document) {
  if (document && !document->GetInterfaceSet()->GetStyles())
    document->GetInterfaceSet()->SetStyles(std::make_unique<YKxStyles>());
}

YKxStylesCollection* RenderingStyles(YKxSceneDoc* document) { return collectionOf(document, true); }
YKxStylesCollection* MaterialStyles(YKxSceneDoc* document) { return collectionOf(document, false); }

YKxRenderingStyle* AddRenderingStyle(YKxStylesCollection* collection, const std::wstring& name,
                                     const WLxMaterial& attributes) {
  YKxRenderingStyle* style = StylesAccess::AddOwn<YKxRenderingStyle>(collection, name);
  // The style is null when the collection is null or refused it. The attributes are not
  // constructor arguments, so they are set once the style is in the list.
  if (style) style->SetRenderAttributes(attributes);
  return style;
}

YKxRenderingStyle* AddAssetStyle(YKxStylesCollection* collection, const std::wstring& name,
                                 const NQxLustrinAssetPtr& asset) {
  YKxRenderingStyle* style = StylesAccess::AddOwn<YKxRenderingStyle>(collection, name);
  if (style) detail::StyleAccess::SetAsset(style, asset);
  return style;
}

YKxMaterialStyle* AddMaterialStyle(YKxStylesCollection* collection, const std::wstring& name) {
  return StylesAccess::AddOwn<YKxMaterialStyle>(collection, name);
}

YKxRenderingStyle* AddLibraryRenderingStyle(YKxStylesCollection* collection, const std::wstring& name,
                                            const WLxMaterial& attributes) {
  YKxRenderingStyle* style = StylesAccess::AddLibrary<YKxRenderingStyle>(collection, name);
  if (style) style->SetRenderAttributes(attributes);
  return style;
}

YKxMaterialStyle* AddLibraryStyle(YKxStylesCollection* collection, const std::wstring& name) {
  return StylesAccess::AddLibrary<YKxMaterialStyle>(collection, name);
}

void SetInternalName(YKxStyle* style, const std::wstring& internalName) {
  if (style) detail::StyleAccess::InternalName(style) = internalName;
}

void SetTexture(YKxRenderingStyle* style, const std::wstring& fileName, const WLxImage& picture) {
  if (style) detail::StyleAccess::SetTexture(style, fileName, picture);
}

// Only the document is checked; a null style is assigned like any other value.
void SetPartRenderingStyle(YKxSceneDoc* document, YKxRenderingStyle* style) {
  if (document) DocStylesAccess::PartStyle(document) = style;
}

void SetCollectionInternalName(YKxStylesCollection* collection, const std::wstring& internalName) {
  if (collection) StylesAccess::InternalName(collection) = internalName;
}

std::size_t StyleLookupCount(const YKxStylesCollection* collection) {
  return collection ? detail::StyleLookupAccess::Lookups(collection) : 0;
}

}  // namespace standin
