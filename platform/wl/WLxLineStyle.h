#pragma once
// The graphics library's line style: a native pattern (NQxLineStyleEnum), a
// weight and a pattern scale, and for client-drawn lines a dash offset, a dash
// pattern (alternating dash and gap lengths) and the standard-pattern flag.
// A plain value; a default style is solid (no pattern), weight 1, scale 1,
// offset 0, no dash pattern, standard pattern 0.
#include <vector>

#include "platform/wl/NQxLineStyleEnum.h"

class WLxLineStyle {
 public:
  WLxLineStyle() = default;
  WLxLineStyle(NQxLineStyleEnum::ENativeStylePattern pattern, float weight, float scale = 1.0f)
      : m_pattern(pattern), m_weight(weight), m_scale(scale) {}

  NQxLineStyleEnum::ENativeStylePattern GetPattern() const { return m_pattern; }
  float GetWeight() const { return m_weight; }
  float GetScale() const { return m_scale; }

  void SetDashOffset(float offset) { m_dashOffset = offset; }
  float GetDashOffset() const { return m_dashOffset; }
  void SetDashPattern(const std::vector<float>& pattern) { m_dashPattern = pattern; }
  const std::vector<float>& GetDashPattern() const { return m_dashPattern; }
  void SetStdPattern(int standard) { m_stdPattern = standard; }
  int GetStdPattern() const { return m_stdPattern; }

  friend bool operator==(const WLxLineStyle&, const WLxLineStyle&) = default;

 private:
  NQxLineStyleEnum::ENativeStylePattern m_pattern = NQxLineStyleEnum::kNoPattern;
  float m_weight = 1.0f;
  float m_scale = 1.0f;
  float m_dashOffset = 0.0f;
  std::vector<float> m_dashPattern;
  int m_stdPattern = 0;
};
