// Units, matrices, id paths and line styles in the framework's terms.
#include <iterator>

#include "platform/kernel/PYxTransf.h"
#include "platform/yk/YKxUnitsSystem.h"
#include "platform/zep/QBLUtil.h"
#include "services/QLxZEPUtils.h"

namespace QLxZEPUtils {
namespace {

using FontType = ZEP::IRenderStyle::CurveStyleFontTypeEnum;
using Pattern = NQxLineStyleEnum::ENativeStylePattern;

// Native patterns 28101 + i <-> kFontOfPattern[i].
constexpr int kFontOfPattern[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 9, 10, 12, 13, 14};

}  // namespace

// Leaves out as the caller set it when the document is null, when it has no length unit, or when a
// metric unit has a scale other than the three compared here. A metric scale of 0.1, for example,
// changes nothing, so callers should initialise out first. Any other kind of unit sets
// kUnitTypeUnknown.
void GetLengthUnitType(YKxSceneDoc* document, ZEP::UnitTypeEnum& out) {
  YKxUnit unit;
  if (!document || !document->GetUnitsSystem().GetLengthUnit(unit)) return;
  switch (unit.kind) {
    case kYKxMetricLength:
      if (unit.scale == 1.0)
        out = ZEP::kUnitTypeMeter;
      else if (unit.scale == 0.01)
        out = ZEP::kUnitTypeCentimeter;
      else if (unit.scale == 0.001)
        out = ZEP::kUnitTypeMillimeter;
      break;
    case kYKxMicrometreLength: out = ZEP::kUnitTypeMicrometer; break;
    case kYKxInchLength: out = ZEP::kUnitTypeInch; break;
    case kYKxFootLength: out = ZEP::kUnitTypeFoot; break;
    default: out = ZEP::kUnitTypeUnknown; break;
  }
}

// Unlike the length version, once a unit is found this always writes out; only a null document or
// a missing angle unit leaves it unchanged.
void GetAngleUnitType(YKxSceneDoc* document, ZEP::UnitTypeEnum& out) {
  YKxUnit unit;
  if (!document || !document->GetUnitsSystem().GetAngleUnit(unit)) return;
  out = unit.kind == kYKxRadianAngle   ? ZEP::kUnitTypeRadian
        : unit.kind == kYKxDegreeAngle ? ZEP::kUnitTypeDegree
                                       : ZEP::kUnitTypeUnknown;
}

ZEP::Matrix3d ToZEPMatrix3d(const HyGeMatrix3d& matrix) {
  return ZEP::QBLUtil::ConvertQBLTransfToZEPTransf(pyx::make_transf(matrix));
}

// Each id gets its own brackets, so the ids A and B give [A][B]; an empty path gives an empty
// text.
std::wstring ConvertZEPPath(const ZEP::IdSet& path) {
  std::wstring text;
  for (const ZEP::UTF8String& id : path) text += L"[" + ZEP::UTF16String(id).ToWString() + L"]";
  return text;
}

// Only the low byte selects the font, so 0x0103 is treated as 3 and gives font 1. Higher bits are
// ignored.
FontType ConvertVarnholtLineStyleToZEP(int style) {
  switch (style & 0xFF) {
    case 2: return static_cast<FontType>(2);
    case 3: return static_cast<FontType>(1);
    case 4: return static_cast<FontType>(6);
    case 5: return static_cast<FontType>(9);
    default: return ZEP::IRenderStyle::kCurveStyleFontTypeUnknown;
  }
}

// The table has 14 entries, so patterns 28101 to 28114 convert. Pattern 28109 has index 8 and
// gives font 11.
FontType CurveStyleFontTypeEnumFromNQxLineStyleEnum(Pattern pattern) {
  int index = static_cast<int>(pattern) - NQxLineStyleEnum::kFirstPattern;
  if (index < 0 || index >= static_cast<int>(std::size(kFontOfPattern)))
    return ZEP::IRenderStyle::kCurveStyleFontTypeUnknown;
  return static_cast<FontType>(kFontOfPattern[index]);
}

// Searches the same table backwards. Each font number occurs in it once, so the two functions undo
// each other: font 11 is found at index 8 and gives 28109.
Pattern NQxLineStyleEnumFromCurveStyleFontTypeEnum(FontType font) {
  for (std::size_t i = 0; i < std::size(kFontOfPattern); ++i)
    if (kFontOfPattern[i] == static_cast<int>(font))
      return static_cast<Pattern>(NQxLineStyleEnum::kFirstPattern + static_cast<int>(i));
  return NQxLineStyleEnum::kNoPattern;
}

}  // namespace QLxZEPUtils
