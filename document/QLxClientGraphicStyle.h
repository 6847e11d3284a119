#pragma once
// One style of client graphics: an optional diffuse colour, an optional curve
// width, an optional line type and the fill flag. Each optional value has its
// own flag; a getter copies the value out only when it is set and answers the
// flag. The line-type code 28100 is the continuous standard line (the code a
// style without a line style carries). A plain value.
#include <cstdint>

#include "platform/wl/WLxColor.h"

class QLxClientGraphicStyle {
 public:
  static constexpr std::uint32_t kStandardLineType = 28100;

  QLxClientGraphicStyle() = default;
  QLxClientGraphicStyle(const QLxClientGraphicStyle&) = default;
  QLxClientGraphicStyle(QLxClientGraphicStyle&&) = default;
  QLxClientGraphicStyle& operator=(const QLxClientGraphicStyle&) = default;
  QLxClientGraphicStyle& operator=(QLxClientGraphicStyle&&) = default;

  void SetDiffuseColor(const WLxColor& colour);
  bool GetDiffuseColor(WLxColor& colour) const;
  // Drops the flag; the stored colour stays.
  void ClearDiffuseColor() { m_hasDiffuseColor = false; }

  void SetCurveWidth(float width);
  bool GetCurveWidth(float& width) const;
  void ClearCurveWidth();

  void SetLineStyle(std::uint32_t code);
  bool GetLineStyle(std::uint32_t& code) const;
  void ClearLineStyle();

  void SetFillArea(bool fill) { m_fillArea = fill; }
  bool IsFillArea() const { return m_fillArea; }
  bool IsSurfaceStyle() const { return m_fillArea; }
  // A style with a line style or a curve width.
  bool IsCurveStyle() const { return m_hasLineStyle || m_hasCurveWidth; }

 private:
  bool m_hasDiffuseColor = false;
  WLxColor m_diffuseColor{0.0f, 0.0f, 0.0f, 0.0f};
  bool m_hasCurveWidth = false;
  float m_curveWidth = 0.0f;
  bool m_hasLineStyle = false;
  std::uint32_t m_lineStyle = kStandardLineType;
  bool m_fillArea = false;
};
