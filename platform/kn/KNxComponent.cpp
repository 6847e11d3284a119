/*
 * Names a browser node on request; only the node changes, not the component.
 */
#include "platform/kn/KNxComponent.h"

#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {
const standin::detail::FailurePoint g_setNodeNameFails("KNxComponent::SetNodeName");
}  // namespace

bool KNxComponent::SetNodeName(const NHeRef<KNxNode>& node, int mode, const std::wstring& name) {
  standin::detail::Record("KNxComponent::SetNodeName " + std::to_string(mode) + " " + standin::detail::Narrow(name));
  // The journal entry is already written here, so failed calls show up in it too.
  if (standin::detail::ShouldFail("KNxComponent::SetNodeName")) return false;
  if (!node.HasTarget()) return false;
  // An empty name leaves the node as it is and still counts as success.
  if (!name.empty()) node->SetName(name);
  return true;
}
