/*
 * Renders a body colour request as journal text, built from the node ids and the style name it
 * holds.
 */
#include "platform/gv/GVxBodyColorRequest.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

// Execute and ValidateInputs fail by the request's class name (see YKxChangeRequest.h).
const standin::detail::FailurePoint g_failsGVxBodyColorRequest{"GVxBodyColorRequest",
                                                               "GVxBodyColorRequest::ValidateInputs"};

std::string GVxBodyColorRequest::GetJournalText() const {
  std::string nodes;
  // An empty reference is written as "none" instead of being skipped, so positions stay visible:
  // ids 5, empty, 7 give "5,none,7".
  for (const NHeRef<KNxNode>& node : m_nodes)
    nodes += (nodes.empty() ? "" : ",") +
             (node.HasTarget() ? std::to_string(node->GetNodeId()) : std::string("none"));
  return std::string(GetRequestName()) + "(nodes=[" + nodes + "], style=" +
         (m_style.HasTarget() ? standin::detail::Narrow(m_style->GetName()) : std::string("none")) + ")";
}
