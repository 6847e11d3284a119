#pragma once
// The units an object's values are in. Each answer is kSpecified with the
// unit written to `unit`, or kNotSpecified (the base answer) with `unit` left
// alone.
#include "platform/zep/ValueAnswer.h"
#include "platform/zep/UnitTypeEnum.h"

namespace ZEP {

class IUnit {
 public:
  virtual ~IUnit();
  virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const;
  virtual IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& unit) const;
  virtual IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const;
};

}  // namespace ZEP
