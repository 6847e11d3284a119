/*
 * Creates styles in a segment, files them in a collection and answers queries over the
 * collection's own and library styles. Creating a style does not add it to a collection; the
 * caller passes it to AddStyle, which refuses a name already taken. Each collection half keeps a
 * vector for order and a map for lookup by name, filled together. Queries skip references whose
 * target is gone.
 */
#include "platform/yk/YKxStyles.h"

#include <cstdio>

#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxMaterialStyle.h"
#include "platform/yk/YKxRenderingStyle.h"

const standin::detail::FailurePoint g_failsStyleCreate{"YKxRenderingStyle::Create", "YKxMaterialStyle::Create"};

using standin::detail::Narrow;
using standin::detail::Record;
using standin::detail::ShouldFail;

// The name check comes before either container is touched, so a refused style leaves the vector
// and the map in step.
bool YKxStylesCollection::Styles::Add(YKxStyle* style) {
  if (!style || byName.count(style->GetName()) != 0) return false;
  byName.emplace(style->GetName(), NHeRef<YKxStyle>(style));
  ordered.emplace_back(style);
  return true;
}

std::vector<YKxStyle*> YKxStylesCollection::GetStyles(int filter) const {
  std::vector<YKxStyle*> styles;
  if (filter != 0 && filter != 2) return styles;
  for (const NHeRef<YKxStyle>& style : m_own.ordered)
    if (style.HasTarget()) styles.push_back(style.GetTarget());
  // Library styles follow without a check for repeated names: a name in both halves is listed
  // twice here, while GetStyleByName gives the own style.
  if (filter == 2)
    for (const NHeRef<YKxStyle>& style : m_library.ordered)
      if (style.HasTarget()) styles.push_back(style.GetTarget());
  return styles;
}

std::vector<std::wstring> YKxStylesCollection::GetStyleNames(int filter) const {
  std::vector<std::wstring> names;
  for (const YKxStyle* style : GetStyles(filter)) names.push_back(style->GetName());
  return names;
}

NHeRef<YKxStyle> YKxStylesCollection::GetStyleByName(const std::wstring& name, int filter) const {
  // Counted before the filter is checked, so calls that find nothing count as well.
  ++m_lookups;
  if (filter != 0 && filter != 2) return {};
  auto own = m_own.byName.find(name);
  // An own style whose target is gone does not hide a library style of the same name: with filter
  // 2 the search goes on.
  if (own != m_own.byName.end() && own->second.HasTarget()) return own->second;
  if (filter != 2) return {};
  auto library = m_library.byName.find(name);
  if (library != m_library.byName.end() && library->second.HasTarget()) return library->second;
  return {};
}

bool YKxStylesCollection::AddStyle(YKxStyle* style) {
  if (!m_own.Add(style)) return false;
  Record("YKxStylesCollection::AddStyle " + Narrow(style->GetName()));
  return true;
}

namespace {

void recordCreate(const char* what, const std::wstring& name, int editFlag) {
  Record(std::string(what) + " " + Narrow(name) + " " + std::to_string(editFlag));
}

}  // namespace

YKxRenderingStyle* YKxRenderingStyle::Create(NHeSegment* segment, const std::wstring& name, int editFlag) {
  if (!segment || ShouldFail("YKxRenderingStyle::Create")) return nullptr;
  recordCreate("YKxRenderingStyle::Create", name, editFlag);
  return segment->Create<YKxRenderingStyle>(name, true);
}

YKxRenderingStyle* YKxRenderingStyle::Create(NHeSegment* segment, const std::wstring& name, int editFlag,
                                             const NQxLustrinAssetPtr& asset) {
  // The shorter overload does the checks and the journaling, so a failure there passes through as
  // null and the asset is not stored.
  YKxRenderingStyle* style = Create(segment, name, editFlag);
  if (style) style->m_asset = asset;
  return style;
}

bool YKxRenderingStyle::GetTextureAverageColor(WLxColor& average) const {
  Record("YKxRenderingStyle::GetTextureAverageColor " + Narrow(m_textureFileName));
  // Each dimension is widened before multiplying, so a large picture does not overflow int.
  const std::size_t pixels =
      static_cast<std::size_t>(m_texture.GetPixelWidth()) * static_cast<std::size_t>(m_texture.GetPixelHeight());
  if (pixels == 0) return false;
  double sums[4] = {};
  const std::uint8_t* bytes = m_texture.GetPixels();
  // Pixels are four interleaved bytes, so i % 4 picks the channel.
  for (std::size_t i = 0; i < pixels * 4; ++i) sums[i % 4] += bytes[i];
  // Turns a byte sum into an average from 0 to 1: two pixels with 255 and 0 in one channel give
  // 255 / 510 = 0.5.
  const double scale = 255.0 * static_cast<double>(pixels);
  average = WLxColor(static_cast<float>(sums[0] / scale), static_cast<float>(sums[1] / scale),
                     static_cast<float>(sums[2] / scale), static_cast<float>(sums[3] / scale));
  return true;
}

YKxMaterialStyle* YKxMaterialStyle::Create(NHeSegment* segment, const std::wstring& name, int editFlag) {
  if (!segment || ShouldFail("YKxMaterialStyle::Create")) return nullptr;
  recordCreate("YKxMaterialStyle::Create", name, editFlag);
  return segment->Create<YKxMaterialStyle>(name, true);
}

NHeRef<YKxMaterialStyle> YKxMaterialStyle::GetCachedStyle(int /*option*/) const { return m_cachedStyle; }

// The property indexes both kNames and m_values, so the names must stay in the order of the
// Property enumeration. The journal text is rounded to six significant digits (7850.123 becomes
// 7850.12), while m_values keeps the full value.
void YKxMaterialStyle::set(Property property, double value) {
  static const char* const kNames[kPropertyCount] = {
      "SetDensity",          "SetYoungsModulus",         "SetPoissonsRatio", "SetSpecificHeat",
      "SetLinearExpansion", "SetThermalConductivity", "SetYieldStrength", "SetUltimateTensileStrength"};
  m_values[property] = value;
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  Record(std::string("YKxMaterialStyle::") + kNames[property] + " " + Narrow(GetName()) + " " + text);
}
