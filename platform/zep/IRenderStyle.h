#pragma once
// A render style of the translated model (colour, line font). Here only its
// line fonts are needed: the framework numbers them 1 to 14, 0 being no font
// known; the numbers travel in translated files, so they are fixed.
#include <cstdint>

namespace ZEP {

class IRenderStyle {
 public:
  enum CurveStyleFontTypeEnum : std::int32_t {
    kCurveStyleFontTypeUnknown = 0,
    kCurveStyleFontTypeFirst = 1,
    kCurveStyleFontTypeLast = 14,
  };

  virtual ~IRenderStyle() = default;
};

}  // namespace ZEP
