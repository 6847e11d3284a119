/*
 * Stores the optional values of one style, each setter raising the flag that its getter answers.
 * An unset value leaves the caller's variable untouched, so a search can pass one variable to
 * several styles.
 */
#include "document/QLxClientGraphicStyle.h"

void QLxClientGraphicStyle::SetDiffuseColor(const WLxColor& colour) {
  m_diffuseColor = colour;
  m_hasDiffuseColor = true;
}

bool QLxClientGraphicStyle::GetDiffuseColor(WLxColor& colour) const {
  if (m_hasDiffuseColor) colour = m_diffuseColor;
  return m_hasDiffuseColor;
}

void QLxClientGraphicStyle::SetCurveWidth(float width) {
  m_curveWidth = width;
  m_hasCurveWidth = true;
}

bool QLxClientGraphicStyle::GetCurveWidth(float& width) const {
  if (m_hasCurveWidth) width = m_curveWidth;
  return m_hasCurveWidth;
}

// Afterwards only a line style can still make this a curve style.
void QLxClientGraphicStyle::ClearCurveWidth() {
  m_hasCurveWidth = false;
  m_curveWidth = 0.0f;
}

void QLxClientGraphicStyle::SetLineStyle(std::uint32_t code) {
  m_lineStyle = code;
  m_hasLineStyle = true;
}

bool QLxClientGraphicStyle::GetLineStyle(std::uint32_t& code) const {
  if (m_hasLineStyle) code = m_lineStyle;
  return m_hasLineStyle;
}

void QLxClientGraphicStyle::ClearLineStyle() {
  m_hasLineStyle = false;
  m_lineStyle = kStandardLineType;
}
