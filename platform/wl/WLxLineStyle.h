#pragma once
// The graphics library's line style: a native pattern (NQxLineStyleEnum), a
// weight and a pattern scale. A plain value; a default style is solid
// (no pattern), weight 1, scale 1.
#include "platform/wl/NQxLineStyleEnum.h"

class WLxLineStyle {
 public:
  WLxLineStyle() = default;
  WLxLineStyle(NQxLineStyleEnum::ENativeStylePattern pattern, float weight, float scale = 1.0f)
      : m_pattern(pattern), m_weight(weight), m_scale(scale) {}

  NQxLineStyleEnum::ENativeStylePattern GetPattern() const { return m_pattern; }
  float GetWeight() const { return m_weight; }
  float GetScale() const { return m_scale; }

  friend bool operator==(const WLxLineStyle&, const WLxLineStyle&) = default;

 private:
  NQxLineStyleEnum::ENativeStylePattern m_pattern = NQxLineStyleEnum::kNoPattern;
  float m_weight = 1.0f;
  float m_scale = 1.0f;
};
