#pragma once
// The units an object's values are in. Each answer is kSpecified with the
// unit written to `unit`, or kNotSpecified (the base answer) with `unit` left
// alone.
#include "platform/zep/Specified.h"
#include "platform/zep/UnitTypeEnum.h"

namespace ZEP {

class IUnit {
 public:
  virtual ~IUnit();
  virtual SpecifiedEnum LengthUnit(UnitTypeEnum& unit) const;
  virtual SpecifiedEnum DisplayAngleUnit(UnitTypeEnum& unit) const;
  virtual SpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const;
};

}  // namespace ZEP
