/*
 * One table of centimetres per unit answers both questions, so a unit added there becomes a length
 * and gets its factor in one step.
 */
#include "platform/zep/UnitUtil.h"

#include <optional>

namespace ZEP::UnitUtil {
namespace {

std::optional<double> CentimetersPer(UnitTypeEnum unit) {
  switch (unit) {
    case kUnitTypeKilometer: return 100000.0;
    case kUnitTypeMeter: return 100.0;
    case kUnitTypeDecimeter: return 10.0;
    case kUnitTypeCentimeter: return 1.0;
    case kUnitTypeMillimeter: return 0.1;
    case kUnitTypeMicrometer: return 1.0e-4;
    case kUnitTypeNanometer: return 1.0e-7;
    case kUnitTypeMil: return 0.00254;
    case kUnitTypeInch: return 2.54;
    case kUnitTypeFoot: return 30.48;
    case kUnitTypeYard: return 91.44;
    case kUnitTypeMile: return 160934.4;
    // Angles, the unknown unit and unlisted numbers have no entry: IsLengthUnit reads that as
    // false, ScaleFactorToCM as 1.0.
    default: return std::nullopt;
  }
}

}  // namespace

bool IsLengthUnit(UnitTypeEnum unit) { return CentimetersPer(unit).has_value(); }

double ScaleFactorToCM(UnitTypeEnum unit) { return CentimetersPer(unit).value_or(1.0); }

}  // namespace ZEP::UnitUtil
