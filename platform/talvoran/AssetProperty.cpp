/*
 * Gives a property its value and manages its connection slots. The constructor picks the kind of
 * value from the type code once; the calls below work on the slots alone, which SetConnectionCount
 * creates and Connect fills with pointers the property does not own. A new property has no slots,
 * so Connect fails until SetConnectionCount has succeeded with a positive count.
 */
#include "platform/talvoran/AssetProperty.h"

#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/talvoran/AssetInstance.h"

const standin::detail::FailurePoint g_failurePoints{"SetConnectionCount", "Connect"};

namespace talvoran::platform::assets {

namespace {
std::unique_ptr<IValue> valueOfType(int type) {
  switch (type) {
    case 2: return std::make_unique<IStringValue>();
    case 4: return std::make_unique<IUriValue>();
    case 5: return std::make_unique<IBooleanValue>();
    case 6: return std::make_unique<IIntegerValue>();
    case 7: return std::make_unique<IScalarValue>();
    case 8: return std::make_unique<IColorValue>();
    case 10: return std::make_unique<IChoiceListValue>();
    case 11: return std::make_unique<IUuidValue>();
    default: return std::make_unique<IValue>();
  }
}
}  // namespace

IProperty::IProperty(UTF8String name, int type, int flags)
    : m_name(std::move(name)), m_type(type), m_flags(flags), m_value(valueOfType(type)) {}

IProperty::~IProperty() = default;

int IProperty::GetConnectedInstanceCount() const {
  int count = 0;
  for (IAssetInstance* slot : m_slots)
    if (slot) ++count;
  return count;
}

IAssetInstance* IProperty::GetConnectedInstance(int i) const {
  // The index drops only on filled slots: with slots {A, B, null}, i = 1 passes A and returns B,
  // while i = 2 runs out and gives null.
  if (i < 0) return nullptr;
  for (IAssetInstance* slot : m_slots)
    if (slot && i-- == 0) return slot;
  return nullptr;
}

bool IProperty::SetConnectionCount(int count) {
  standin::detail::Record("SetConnectionCount(" + m_name.str() + ", " + std::to_string(count) + ")");
  // Refusing a negative count here keeps it out of the cast to size_t below, where -1 would become
  // a huge size; the old slots survive a failure.
  if (count < 0 || standin::detail::ShouldFail("SetConnectionCount")) return false;
  m_slots.assign(static_cast<std::size_t>(count), nullptr);
  return true;
}

bool IProperty::Connect(IAssetInstance* instance) {
  standin::detail::Record("Connect(" + m_name.str() + ", " +
                          (instance ? instance->Tag().str() : std::string()) + ")");
  if (!instance || standin::detail::ShouldFail("Connect")) return false;
  for (IAssetInstance*& slot : m_slots)
    if (!slot) {
      slot = instance;
      return true;
    }
  return false;
}

}  // namespace talvoran::platform::assets
