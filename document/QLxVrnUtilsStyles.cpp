// Finding and making the rendering and material styles of a document.
#include <cwctype>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "document/QLxVrnUtils.h"
#include "platform/hv/HVxCacheStyleRequest.h"
#include "platform/lustrin/NQxLustrinUtil.h"
#include "platform/mfc/CString.h"
#include "platform/wl/WLxMaterial.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxMaterialStyle.h"
#include "platform/yk/YKxRenderingStyle.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/yk/YKxStyles.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxMessageIds.h"

namespace {

// Finds rendering and material styles by name, colour or appearance asset, and creates one in the
// document when none fits. Lookups start at the document's styles interface, from which
// GetDocDefaultStyleInfo takes a collection and its style names. The Process functions work on
// that pair: they try to reuse a style, then settle on a name, create the style in the
// collection's segment and add it to the collection. Name comparisons made in this code ignore
// case by folding both sides.
constexpr int kOwnStyles = 0;
constexpr int kOwnThenLibraryStyles = 2;
constexpr int kNewStyleEditFlag = 0;

// The one way to the document's styles interface.
YKxStyles* stylesInterfaceOf(YKxSceneDoc* document) {
  // The static_cast relies on the GUID belonging to this interface type; nothing checks it at run
  // time. A null document gives null, which callers test.
  return document ? static_cast<YKxStyles*>(document->GetInterfaceSet()->QueryInterface(ZOxGuidForYKxStyles)) : nullptr;
}

// Folds one character at a time, so the length stays the same; equalNoCase depends on this when it
// compares sizes first. towlower follows the current C locale, so compare just texts folded under
// the same locale.
std::wstring folded(const std::wstring& text) {
  std::wstring out(text);
  for (wchar_t& ch : out) ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
  return out;
}

bool equalNoCase(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() && folded(a) == folded(b);
}

std::wstring withoutTrailingLineFeeds(std::wstring text) {
  while (!text.empty() && text.back() == L'\n') text.pop_back();
  return text;
}

std::wstring nameOrDefault(const CString& name, DWORD defaultNameId) {
  return name.IsEmpty() ? QLxCommonUtils::LoadStringW(defaultNameId).str() : name.str();
}

// The material style itself when it is cached; else the copy a cache request
// makes of it in the document, or empty when the request fails.
NHeRef<YKxMaterialStyle> cachedInDocument(YKxSceneDoc* document, const NHeRef<YKxMaterialStyle>& style) {
  if (!style.HasTarget()) return {};
  if (style->IsCached()) return style;
  SmartPtr<HVxCacheStyleRequest> request(new HVxCacheStyleRequest(style.GetTarget()));
  if (request->Execute(document).IsError()) return {};
  return style->GetCachedStyle(0);
}

}  // namespace

// Appends without clearing the vector first, and leaves it unchanged when the interface, manager
// or collection is missing.
void QLxVrnUtils::GetDocStylesVector(YKxSceneDoc* document, std::vector<YKxStyle*>& styles) {
  YKxStyles* stylesApi = stylesInterfaceOf(document);
  YKxStyleManager* manager = stylesApi ? stylesApi->GetStyleManager() : nullptr;
  YKxStylesCollection* collection = manager ? manager->GetRenderingStylesCollection(L"") : nullptr;
  if (!collection) return;
  for (YKxStyle* style : collection->GetStyles(kOwnStyles)) styles.push_back(style);
}

// The flag selects the collection: the rendering functions pass true, the material one false. When
// there is no collection, info is left as it came, so callers pass a fresh one and test its
// collection before going on.
void QLxVrnUtils::GetDocDefaultStyleInfo(YKxSceneDoc* document, DocDefaultStyleInfo& info, bool rendering) {
  YKxStyles* stylesApi = stylesInterfaceOf(document);
  YKxStylesCollection* collection = stylesApi ? stylesApi->GetDefaultStylesCollection(rendering, 1) : nullptr;
  if (!collection) return;
  info.collection = collection;
  for (std::wstring& name : collection->GetStyleNames(kOwnStyles)) info.names.push_back(std::move(name));
}

// Three passes in falling priority: display name, internal name, internal name with "1:" in front.
// Separate loops let a display name late in the list win over an internal name early in it. For
// "Steel", the internal name "1:steel" with a line feed matches in the third pass. Without a match
// *style is not written, so the caller must initialise it.
void QLxVrnUtils::GetStyleByName(const std::wstring& name, const std::vector<YKxStyle*>& styles, YKxStyle** style) {
  if (!style) return;
  const std::wstring prefixed = L"1:" + name;
  for (YKxStyle* candidate : styles)
    if (candidate && equalNoCase(candidate->GetName(), name)) return void(*style = candidate);
  for (YKxStyle* candidate : styles)
    if (candidate && equalNoCase(withoutTrailingLineFeeds(candidate->GetInternalName()), name))
      return void(*style = candidate);
  for (YKxStyle* candidate : styles)
    if (candidate && equalNoCase(withoutTrailingLineFeeds(candidate->GetInternalName()), prefixed))
      return void(*style = candidate);
}

// Neither creates nor changes a style. An empty result may mean a null document, an empty name, no
// collection or no match.
NHeRef<YKxRenderingStyle> QLxVrnUtils::GetRenderingStyleByName(YKxSceneDoc* document, const std::wstring& name) {
  if (!document || name.empty()) return {};
  DocDefaultStyleInfo info;
  GetDocDefaultStyleInfo(document, info, true);
  if (!info.collection) return {};
  return info.collection->GetStyleByName(name, kOwnThenLibraryStyles);
}

// Reuse comes before creation: first the document's current style, then a style of the collection
// with the same colour, and last a new style under a free name. The requested name plays no part
// while a colour match can be found.
NHeRef<YKxRenderingStyle> QLxVrnUtils::ProcessRenderStyleOnDoc(YKxSceneDoc* document, const CString& name,
                                                               const WLxMaterial& material) {
  if (!document || material == WLxMaterial::NotAMaterial()) return {};
  NHeRef<YKxRenderingStyle> partStyle = document->GetRenderingStyle();
  if (partStyle.HasTarget() && IsSameColor(partStyle->GetRenderAttributes(), material)) return partStyle;

  DocDefaultStyleInfo info;
  GetDocDefaultStyleInfo(document, info, true);
  if (!info.collection) return {};
  for (const std::wstring& styleName : info.names) {
    NHeRef<YKxRenderingStyle> style = info.collection->GetStyleByName(styleName, kOwnThenLibraryStyles);
    // A textured style is passed over even when its colour matches, because its texture would show
    // as well.
    if (style.HasTarget() && !style->HasTexture() && IsSameColor(style->GetRenderAttributes(), material))
      return style;
  }

  const std::wstring base = nameOrDefault(name, QLxMessageIds::IDS_QL_DEFAULT_APPEARANCE);
  std::unordered_set<std::wstring> taken;
  for (const std::wstring& styleName : info.names) taken.insert(folded(styleName));
  std::wstring candidate = base;
  // Numbers are appended to the base, not to the last candidate. With "steel" and "Steel1" taken,
  // the base "Steel" gives "Steel1", then "Steel2", which is free.
  for (int number = 1; taken.count(folded(candidate)) != 0; ++number) candidate = base + std::to_wstring(number);

  // The names tested above were listed with kOwnStyles, while this lookup uses
  // kOwnThenLibraryStyles, so it can still find a style under the candidate. That style is
  // returned as it is and nothing is created.
  NHeRef<YKxRenderingStyle> existing = info.collection->GetStyleByName(candidate, kOwnThenLibraryStyles);
  if (existing.HasTarget()) return existing;
  YKxRenderingStyle* created =
      YKxRenderingStyle::Create(info.collection->GetSegment(), candidate, kNewStyleEditFlag);
  if (!created) return {};
  // The colour is set before the style joins the collection, so it is not listed there without it.
  created->SetRenderAttributes(material);
  info.collection->AddStyle(created);
  return created;
}

// Matches by name and asset instead of colour. Comparison is limited to styles named base, base1,
// base2 and so on, up to the first free name; an equal asset under an unrelated name does not
// prevent a new style.
NHeRef<YKxRenderingStyle> QLxVrnUtils::ProcessRenderStyleOnDoc(YKxSceneDoc* document, const CString& name,
                                                               NQxLustrinAssetPtr& asset) {
  DocDefaultStyleInfo info;
  GetDocDefaultStyleInfo(document, info, true);
  if (!info.collection) return {};
  // Each name ignoring case, to the first style of the collection that has it.
  std::unordered_map<std::wstring, const std::wstring*> byFoldedName;
  // The map holds pointers into info.names, so that list must not change while the map is in use.
  // emplace keeps the first of two names that fold alike.
  for (const std::wstring& styleName : info.names) byFoldedName.emplace(folded(styleName), &styleName);

  const std::wstring base = nameOrDefault(name, QLxMessageIds::IDS_QL_DEFAULT_APPEARANCE);
  std::wstring candidate = base;
  // With base "Oak" and a style "oak" holding another asset, the next candidate is "Oak1". If that
  // name is free the loop ends and the new style gets it; if it is taken by an equal asset, its
  // style is returned. Each round tries a new name, so a finite list ends the search.
  for (int counter = 1;; ++counter) {
    auto taken = byFoldedName.find(folded(candidate));
    if (taken == byFoldedName.end()) break;
    NHeRef<YKxRenderingStyle> style = info.collection->GetStyleByName(*taken->second, kOwnStyles);
    if (style.HasTarget() && NQxLustrinUtil::CompareLustrinAssets(style->GetAppearanceAsset(), asset)) return style;
    candidate = base + std::to_wstring(counter);
  }

  // The asset's display name is brought in line with the style name before the style is created
  // from it. This acts on the asset the caller passed in; an exact match, case included, skips it.
  if (NQxLustrinUtil::GetAssetInstanceUIName(asset) != candidate) NQxLustrinUtil::RenameAssetInstance(asset, candidate);
  YKxRenderingStyle* created =
      YKxRenderingStyle::Create(info.collection->GetSegment(), candidate, kNewStyleEditFlag, asset);
  if (!created) return {};
  info.collection->AddStyle(created);
  return created;
}

// With findOnly set nothing is created, the property values are ignored, and an empty name gives
// an empty result instead of the default name. Otherwise the style is found or created and then
// given the values.
NHeRef<YKxMaterialStyle> QLxVrnUtils::ProcessMaterialStyleOnDoc(
    YKxSceneDoc* document, const CString& name, const double* density, const double* youngsModulus,
    const double* poissonsRatio, const double* specificHeat, const double* linearExpansion,
    const double* thermalConductivity, const double* yieldStrength, const double* ultimateTensileStrength,
    bool findOnly) {
  DocDefaultStyleInfo info;
  GetDocDefaultStyleInfo(document, info, false);
  if (findOnly) {
    if (name.IsEmpty() || !info.collection) return {};
    return cachedInDocument(document, info.collection->GetStyleByName(name.str(), kOwnThenLibraryStyles));
  }
  if (!info.collection) return {};
  const std::wstring styleName = nameOrDefault(name, QLxMessageIds::IDS_QL_DEFAULT_MATERIAL);
  // The cached form is taken so that the setters below act on the document's style. An empty
  // result covers both no match and a failed cache request; either way a new style is made under
  // this name.
  NHeRef<YKxMaterialStyle> style =
      cachedInDocument(document, info.collection->GetStyleByName(styleName, kOwnThenLibraryStyles));
  if (!style.HasTarget()) {
    YKxMaterialStyle* created = YKxMaterialStyle::Create(info.collection->GetSegment(), styleName, kNewStyleEditFlag);
    if (!created) return {};
    info.collection->AddStyle(created);
    style = created;
  }
  // A null pointer leaves its property alone, so a found style keeps its value and a new one what
  // Create gave it. Values that are given overwrite those of a found style.
  if (density) style->SetDensity(*density);
  if (youngsModulus) style->SetYoungsModulus(*youngsModulus);
  if (poissonsRatio) style->SetPoissonsRatio(*poissonsRatio);
  if (specificHeat) style->SetSpecificHeat(*specificHeat);
  if (linearExpansion) style->SetLinearExpansion(*linearExpansion);
  if (thermalConductivity) style->SetThermalConductivity(*thermalConductivity);
  if (yieldStrength) style->SetYieldStrength(*yieldStrength);
  if (ultimateTensileStrength) style->SetUltimateTensileStrength(*ultimateTensileStrength);
  return style;
}
