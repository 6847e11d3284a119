#pragma once
// A colour of three channels, red, green and blue, each a double kept within
// 0.0 to 1.0: the constructor and the setters clamp what they are given.
// Two colours are equal (operator==, 1) when every channel differs by less than
// 0.0001; operator!= is its opposite. Both answer an int, 0 or 1.
#include "platform/win/WinTypes.h"

class QLxRGBColor {
 public:
  QLxRGBColor() = default;
  QLxRGBColor(double red, double green, double blue);

  double GetRed() const { return m_red; }
  double GetGreen() const { return m_green; }
  double GetBlue() const { return m_blue; }
  void SetRed(double red);
  void SetGreen(double green);
  void SetBlue(double blue);

  int operator==(const QLxRGBColor& other) const;
  int operator!=(const QLxRGBColor& other) const;

  // red | green << 8 | blue << 16, each channel the integer part of value * 255.
  DWORD GetWindowsColor() const;

 private:
  double m_red = 0.0;
  double m_green = 0.0;
  double m_blue = 0.0;
};
