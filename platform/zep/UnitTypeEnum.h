#pragma once
// The framework's units of exported values. The numbers are the framework's
// and travel as plain 32-bit values through the library's records, so they are
// fixed: lengths from 10 (kilometre) to 33 (mile), angles 34 (radian) and 35
// (degree). Numbers not listed here are not units of this framework.
#include <cstdint>

namespace ZEP {

enum UnitTypeEnum : std::int32_t {
  kUnitTypeUnknown = 0,
  kUnitTypeKilometer = 10,
  kUnitTypeMeter = 11,
  kUnitTypeDecimeter = 12,
  kUnitTypeCentimeter = 13,
  kUnitTypeMillimeter = 14,
  kUnitTypeMicrometer = 15,
  kUnitTypeNanometer = 16,
  kUnitTypeMil = 27,  // a thousandth of an inch
  kUnitTypeInch = 28,
  kUnitTypeFoot = 31,
  kUnitTypeYard = 32,
  kUnitTypeMile = 33,
  kUnitTypeRadian = 34,
  kUnitTypeDegree = 35,
};

}  // namespace ZEP
