/*
 * Setters that write their journal line first and then store the value in the protected fields of
 * the base class, where a holder of a plain ModelingServiceSettings reads it.
 */
#include "platform/zep/ModelingServiceSettings.h"

#include <string>

#include "platform/standin/Controls.h"

namespace ZEP {
namespace {

const char* Text(bool value) { return value ? "true" : "false"; }

}  // namespace

ModelingServiceSettings::~ModelingServiceSettings() = default;

void EditableModelingServiceSettings::SetWantQBLTessellation(bool want) {
  standin::detail::Record(std::string("ModelingServiceSettings SetWantQBLTessellation ") + Text(want));
  m_wantTessellation = want;
}

void EditableModelingServiceSettings::SetWantFlushTransform(bool want) {
  standin::detail::Record(std::string("ModelingServiceSettings SetWantFlushTransform ") + Text(want));
  m_wantFlushTransform = want;
}

// Storing fills the optional, so UnitScale() stops answering null from here on, even when the
// settings' own WantUnitScale() is false.
void EditableModelingServiceSettings::SetUnitScaleSettings(const UnitScaleSettings& settings) {
  standin::detail::Record(std::string("ModelingServiceSettings SetUnitScaleSettings ") +
                          Text(settings.WantUnitScale()) + " " + std::to_string(settings.UnitScaleType()) + " " +
                          std::to_string(settings.ConstantTargetUnit()));
  m_unitScale = settings;
}

}  // namespace ZEP
