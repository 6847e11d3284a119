/*
 * Renames a node on the host's terms, leaving the name alone on refusal.
 */
#include "platform/kn/KNxNode.h"

#include "platform/kn/AllowUserRename.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {
const standin::detail::FailurePoint g_setNodeNameFails("KNxNode::SetNodeName");
}  // namespace

bool KNxNode::SetNodeName(const std::wstring& name) {
  // Recorded before either check, so a journal entry does not prove that the name changed.
  standin::detail::Record("KNxNode::SetNodeName " + standin::detail::Narrow(name));
  if (standin::detail::ShouldFail("KNxNode::SetNodeName")) return false;
  if (!AllowUserRename::IsActive()) return false;
  m_name = name;
  return true;
}
