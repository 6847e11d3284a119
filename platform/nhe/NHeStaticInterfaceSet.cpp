/*
 * Keeps one process-wide table from interface id to a borrowed service pointer, which registration
 * fills and lookup reads.
 */
#include "platform/nhe/NHeStaticInterfaceSet.h"

#include <map>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

NHeStaticInterface::~NHeStaticInterface() = default;

namespace {

std::map<ZOxGUID, NHeStaticInterface*>& services() {
  // Built on first use, so a registrar running during static initialization already finds the map
  // constructed.
  static std::map<ZOxGUID, NHeStaticInterface*> map;
  return map;
}

}  // namespace

namespace NHeStaticInterfaceSet {

const standin::detail::FailurePoint g_failsGetInterface("NHeStaticInterfaceSet::GetInterface");

NHeStaticInterface* GetInterface(const ZOxGUID& id) {
  if (standin::detail::ShouldFail("NHeStaticInterfaceSet::GetInterface")) return nullptr;
  auto it = services().find(id);
  return it == services().end() ? nullptr : it->second;
}

void RegisterInterface(const ZOxGUID& id, NHeStaticInterface* service) {
  // Registering an id again replaces the pointer without deleting the earlier service.
  if (service) services()[id] = service;
  else services().erase(id);
}

}  // namespace NHeStaticInterfaceSet
