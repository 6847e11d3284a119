#include "platform/talvoran/AssetValue.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

const standin::detail::FailurePoint g_failurePoint("SetCount");

namespace talvoran::platform::assets {

// Destructors out of line, so each kind's type information lives in the
// platform library alone and a cast from another library finds it.
IValue::~IValue() = default;
IStringValue::~IStringValue() = default;
IUriValue::~IUriValue() = default;
IUuidValue::~IUuidValue() = default;
IBooleanValue::~IBooleanValue() = default;
IIntegerValue::~IIntegerValue() = default;
IChoiceListValue::~IChoiceListValue() = default;
IColorValue::~IColorValue() = default;
IScalarValue::~IScalarValue() = default;

bool IValue::SetCount(int count) {
  if (count < 0 || standin::detail::ShouldFail("SetCount")) return false;
  resizeEntries(count);
  m_count = count;
  return true;
}

}  // namespace talvoran::platform::assets
