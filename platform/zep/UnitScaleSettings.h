#pragma once
// What a consumer asks of the framework's unit scaling: whether to scale at
// all, how (the scale type, a framework number; 1 scales everything to one
// constant unit) and the unit to scale to. A new value asks for nothing
// (false, 0, kUnitTypeUnknown). EditableUnitScaleSettings is the form a
// consumer fills.
#include <cstdint>

#include "platform/zep/UnitTypeEnum.h"

namespace ZEP {

class UnitScaleSettings {
 public:
  bool WantUnitScale() const { return m_want; }
  std::int32_t UnitScaleType() const { return m_type; }
  UnitTypeEnum ConstantTargetUnit() const { return m_target; }

 protected:
  bool m_want = false;
  std::int32_t m_type = 0;
  UnitTypeEnum m_target = kUnitTypeUnknown;
};

class EditableUnitScaleSettings : public UnitScaleSettings {
 public:
  void SetWantUnitScale(bool want) { m_want = want; }
  void SetUnitScaleType(std::int32_t type) { m_type = type; }
  void SetConstantTargetUnit(UnitTypeEnum unit) { m_target = unit; }
};

}  // namespace ZEP
