/*
 * Searches the styles in the order they were added and stops at the first match, so the order of
 * the Add calls decides.
 */
#include "document/QLxClientGraphicProperties.h"

bool QLxClientGraphicProperties::GetFirstColor(WLxColor& colour) const {
  for (const QLxClientGraphicStyle& style : m_styles)
    if (style.GetDiffuseColor(colour)) return true;
  return false;
}

bool QLxClientGraphicProperties::GetCurveDiffuseColor(WLxColor& colour) const {
  // A curve style without a colour is passed over: followed by a red fill style, it leaves the
  // curve red.
  for (const QLxClientGraphicStyle& style : m_styles)
    if (style.IsCurveStyle() && style.GetDiffuseColor(colour)) return true;
  return GetFirstColor(colour);
}

bool QLxClientGraphicProperties::GetSurfaceDiffuseColor(WLxColor& colour) const {
  for (const QLxClientGraphicStyle& style : m_styles)
    if (style.IsFillArea() && style.GetDiffuseColor(colour)) return true;
  return GetFirstColor(colour);
}

bool QLxClientGraphicProperties::GetLineStyle(std::uint32_t& code) const {
  for (const QLxClientGraphicStyle& style : m_styles)
    if (style.GetLineStyle(code)) return true;
  return false;
}
