/*
 * Keeps a list of registered connectors as pointers it does not own. Register, Revoke and the
 * destructor match entries by address, so two connectors may share a name. RegisteredConnectors
 * copies the names out in list order.
 */
#include "platform/yk/YKxWNxKSWConnector.h"

#include <algorithm>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/YkControls.h"

namespace {

std::vector<YKxWNxKSWConnector*>& registry() {
  // Never destroyed: modules revoke their connectors while unloading at exit.
  static auto* connectors = new std::vector<YKxWNxKSWConnector*>();
  return *connectors;
}

// After a reset, a connector still alive counts as unregistered: Revoke answers false and its
// destructor journals nothing.
const standin::detail::ResetHook g_reset([] { registry().clear(); });

void journal(const char* what, const YKxWNxKSWConnector& connector) {
  standin::detail::Record(std::string(what) + " YKxWNxKSWConnector(" +
                          standin::detail::Narrow(connector.GetName()) + ")");
}

bool remove(const YKxWNxKSWConnector* connector) {
  auto& connectors = registry();
  auto it = std::find(connectors.begin(), connectors.end(), connector);
  if (it == connectors.end()) return false;
  connectors.erase(it);
  return true;
}

}  // namespace

YKxWNxKSWConnector::~YKxWNxKSWConnector() {
  // The name can still be read here, because members are destroyed only after the destructor body.
  if (remove(this)) journal("Destroy registered", *this);
}

const standin::detail::FailurePoint g_failsRegister("YKxWNxKSWConnector::Register");

bool YKxWNxKSWConnector::Register() {
  if (standin::detail::ShouldFail("YKxWNxKSWConnector::Register")) return false;
  auto& connectors = registry();
  // Refusing a second entry for the same object lets remove() stop at the first match.
  if (std::find(connectors.begin(), connectors.end(), this) != connectors.end()) return false;
  connectors.push_back(this);
  journal("Register", *this);
  return true;
}

bool YKxWNxKSWConnector::Revoke() {
  if (!remove(this)) return false;
  journal("Revoke", *this);
  return true;
}

namespace standin {
std::vector<std::wstring> RegisteredConnectors() {
  std::vector<std::wstring> names;
  for (const YKxWNxKSWConnector* connector : registry()) names.push_back(connector->GetName());
  return names;
}
}  // namespace standin
