/*
 * Carries out the rename request and writes its journal text, reporting a missing node before it
 * attempts the rename.
 */
#include "platform/hv/HVxRenameDesignNodeRequest.h"

#include "platform/kn/AllowUserRename.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {
const standin::detail::FailurePoint g_fails{"HVxRenameDesignNodeRequest", "HVxRenameDesignNodeRequest::ValidateInputs"};
}  // namespace

std::string HVxRenameDesignNodeRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(name=" + standin::detail::Narrow(m_name) + ")";
}

ZOxResult HVxRenameDesignNodeRequest::_Execute(YKxSceneDoc* /*document*/) {
  if (!m_node.HasTarget()) return ZOX_ERROR_RESULT(HVX_E_NO_DESIGN_NODE);
  // Must stay in scope until SetNodeName has returned, since the name is set under this
  // permission.
  AllowUserRename allow;
  if (!m_node->SetNodeName(m_name)) return ZOX_ERROR_RESULT(HVX_E_RENAME_REFUSED);
  return ZOxResult();
}
