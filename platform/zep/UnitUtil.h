#pragma once
// Facts about the framework's units (UnitTypeEnum.h).
#include "platform/zep/UnitTypeEnum.h"

namespace ZEP::UnitUtil {

// True for the length units, kilometre to mile.
bool IsLengthUnit(UnitTypeEnum unit);
// Centimetres in one `unit` (2.54 for the inch); 1.0 for a unit that is not a
// length, so that scaling by it changes nothing.
double ScaleFactorToCM(UnitTypeEnum unit);

}  // namespace ZEP::UnitUtil
