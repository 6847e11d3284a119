#pragma once
// The graphics library's colour: red, green, blue and alpha, each from 0 to 1.
// A plain value. notAColor is the value that stands for "no colour given"; it
// is apart from every colour a caller can mean, (-1, -1, -1, 1) among them.
class WLxColor {
 public:
  static const WLxColor notAColor;

  constexpr WLxColor() = default;
  constexpr WLxColor(float red, float green, float blue, float alpha = 1.0f)
      : m_red(red), m_green(green), m_blue(blue), m_alpha(alpha) {}

  float Red() const { return m_red; }
  float Green() const { return m_green; }
  float Blue() const { return m_blue; }
  float Alpha() const { return m_alpha; }

  friend bool operator==(const WLxColor&, const WLxColor&) = default;

 private:
  float m_red = 0.0f;
  float m_green = 0.0f;
  float m_blue = 0.0f;
  float m_alpha = 1.0f;
};

inline constexpr WLxColor WLxColor::notAColor{-2.0f, -2.0f, -2.0f, 0.0f};
