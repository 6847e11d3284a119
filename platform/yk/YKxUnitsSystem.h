#pragma once
// A document's current unit system: the unit of lengths and the unit of angles,
// each a host unit kind and, for the metric kind, its scale to the metre. Either
// may be missing. A plain value; the document keeps one
// (YKxSceneDoc::GetUnitsSystem, standin::SetUnitsSystem).
// Kinds used by the translators: lengths 3002 metric (scale 1 metre, 0.01
// centimetre, 0.001 millimetre, ...), 3003 micrometre, 3004 inch, 3005 foot;
// angles 6002 radian, 6003 degree.
#include <optional>

inline constexpr int kYKxMetricLength = 3002;
inline constexpr int kYKxMicrometreLength = 3003;
inline constexpr int kYKxInchLength = 3004;
inline constexpr int kYKxFootLength = 3005;
inline constexpr int kYKxRadianAngle = 6002;
inline constexpr int kYKxDegreeAngle = 6003;

struct YKxUnit {
  int kind = 0;
  double scale = 1.0;
  friend bool operator==(const YKxUnit&, const YKxUnit&) = default;
};

class YKxUnitsSystem {
 public:
  YKxUnitsSystem() = default;
  YKxUnitsSystem(std::optional<YKxUnit> length, std::optional<YKxUnit> angle)
      : m_length(length), m_angle(angle) {}

  // False, with `out` left alone, when the system has no such unit.
  bool GetLengthUnit(YKxUnit& out) const { return Get(m_length, out); }
  bool GetAngleUnit(YKxUnit& out) const { return Get(m_angle, out); }

 private:
  static bool Get(const std::optional<YKxUnit>& unit, YKxUnit& out) {
    if (!unit) return false;
    out = *unit;
    return true;
  }

  std::optional<YKxUnit> m_length;
  std::optional<YKxUnit> m_angle;
};
