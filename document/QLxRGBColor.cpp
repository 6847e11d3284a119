/*
 * Clamps the channels of a colour on the way in, compares two colours within a tolerance and packs
 * one into a Windows colour value.
 */
#include "document/QLxRGBColor.h"

#include <cmath>

namespace {

constexpr double kTolerance = 0.0001;

double clamped(double value) {
  if (value < 0.0) return 0.0;
  if (value > 1.0) return 1.0;
  return value;
}

// The cast cuts off the fraction instead of rounding: 0.5 gives 127.5 and so 127, and 0.999 gives
// 254.
DWORD byteOf(double value) { return static_cast<DWORD>(static_cast<int>(value * 255.0)) & 0xFFu; }

}  // namespace

QLxRGBColor::QLxRGBColor(double red, double green, double blue)
    : m_red(clamped(red)), m_green(clamped(green)), m_blue(clamped(blue)) {}

void QLxRGBColor::SetRed(double red) { m_red = clamped(red); }
void QLxRGBColor::SetGreen(double green) { m_green = clamped(green); }
void QLxRGBColor::SetBlue(double blue) { m_blue = clamped(blue); }

int QLxRGBColor::operator==(const QLxRGBColor& other) const {
  return std::fabs(other.m_red - m_red) < kTolerance && std::fabs(other.m_green - m_green) < kTolerance &&
                 std::fabs(other.m_blue - m_blue) < kTolerance
             ? 1
             : 0;
}

int QLxRGBColor::operator!=(const QLxRGBColor& other) const { return *this == other ? 0 : 1; }

DWORD QLxRGBColor::GetWindowsColor() const { return byteOf(m_red) | byteOf(m_green) << 8 | byteOf(m_blue) << 16; }
