#pragma once
// The graphics library's colour: red, green, blue and alpha, each from 0 to 1.
// A plain value.
class WLxColor {
 public:
  WLxColor() = default;
  WLxColor(float red, float green, float blue, float alpha = 1.0f)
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
