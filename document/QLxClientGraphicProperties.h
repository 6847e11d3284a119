#pragma once
// The styles of what a client feature draws, in order (copies, by value), and
// the lookups that pick a colour or line type from them. Each lookup visits the
// styles in order and answers whether it found a value:
//   GetFirstColor          the first diffuse colour;
//   GetCurveDiffuseColor   the first colour of a curve style, else GetFirstColor;
//   GetSurfaceDiffuseColor the first colour of a fill style, else GetFirstColor;
//   GetLineStyle           the first line-type code.
#include <cstdint>
#include <vector>

#include "document/QLxClientGraphicStyle.h"
#include "platform/wl/WLxColor.h"

class QLxClientGraphicProperties {
 public:
  void Add(const QLxClientGraphicStyle& style) { m_styles.push_back(style); }
  const std::vector<QLxClientGraphicStyle>& GetStyles() const { return m_styles; }

  bool GetFirstColor(WLxColor& colour) const;
  bool GetCurveDiffuseColor(WLxColor& colour) const;
  bool GetSurfaceDiffuseColor(WLxColor& colour) const;
  bool GetLineStyle(std::uint32_t& code) const;

 private:
  std::vector<QLxClientGraphicStyle> m_styles;
};
