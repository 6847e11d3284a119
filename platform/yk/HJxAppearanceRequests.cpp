/*
 * Gives the appearance requests their journal texts and, for two of them, their effect on nodes.
 * HJxVisibilityRequest changes a node only when it was built from a pathed object; its other forms
 * succeed without touching anything. GVxShowHideRequest sets its whole node list.
 */
#include "platform/yk/HJxAppearanceRequests.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

const standin::detail::FailurePoint g_failsAppearanceRequests{
    "HJxBodyStyleRequest", "HJxBodyStyleRequest::ValidateInputs", "HJxVisibilityRequest",
    "HJxVisibilityRequest::ValidateInputs", "HJxStyleRequest", "HJxStyleRequest::ValidateInputs",
    "GVxShowHideRequest", "GVxShowHideRequest::ValidateInputs"};

using standin::detail::Narrow;

namespace {

// Joins paths with a comma and a space: keys 3, 4 followed by a path without keys give "[3/4,
// top]".
std::string occurrencesText(const std::vector<KNxOccurrencePath>& occurrences) {
  std::string text = "[";
  for (std::size_t i = 0; i < occurrences.size(); ++i) {
    if (i) text += ", ";
    const std::vector<ULONG> keys = occurrences[i].MakePassiveOccPath().GetKeys();
    if (keys.empty()) text += "top";
    for (std::size_t k = 0; k < keys.size(); ++k) text += (k ? "/" : "") + std::to_string(keys[k]);
  }
  return text + "]";
}

std::string selectionsText(const SmartPtr<YKxSelectionSet>& selections) {
  return selections ? selections->Describe() : std::string("none");
}

const char* flag(bool value) { return value ? "1" : "0"; }

}  // namespace

std::string HJxBodyStyleRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(" + selectionsText(m_selections) + ", style=" + Narrow(m_styleName) +
         ", " + flag(m_flag) + ")";
}

// The members tell which constructor was used. The pathed form must be tested first, since it
// leaves selections and occurrences empty and would otherwise print as an empty occurrence list.
std::string HJxVisibilityRequest::GetJournalText() const {
  if (m_pathed)
    return std::string(GetRequestName()) + "(object, visible=" + flag(m_visible) + ", " + flag(m_flag) + ", " +
           flag(m_second) + ")";
  if (m_selections)
    return std::string(GetRequestName()) + "(" + selectionsText(m_selections) + ", visible=" + flag(m_visible) +
           ", " + flag(m_flag) + ")";
  return std::string(GetRequestName()) + "(occurrences=" + occurrencesText(m_occurrences) +
         ", visible=" + flag(m_visible) + ")";
}

ZOxResult HJxVisibilityRequest::_Execute(YKxSceneDoc* /*document*/) {
  if (!m_pathed) return ZOxResult();
  if (!m_object.GetObject().HasTarget()) return ZOX_ERROR_RESULT(HJX_E_NO_OBJECT);
  // An object that exists but is not a KNxNode gives an empty reference here; nothing changes and
  // the request still succeeds.
  if (NHeRef<KNxNode> node(m_object.GetObject()); node.HasTarget()) node->SetVisible(m_visible);
  return ZOxResult();
}

std::string HJxStyleRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(occurrences=" + occurrencesText(m_occurrences) +
         ", style=" + Narrow(m_styleName) + ")";
}

std::string GVxShowHideRequest::GetJournalText() const {
  std::string nodes = "[";
  // Node 5 followed by a lost node gives "[5,none"; the closing bracket is added in the return
  // below.
  for (std::size_t i = 0; i < m_nodes.size(); ++i)
    nodes += (i ? "," : "") + (m_nodes[i].HasTarget() ? std::to_string(m_nodes[i]->GetNodeId()) : std::string("none"));
  return std::string(GetRequestName()) + "(nodes=" + nodes + "], visible=" + flag(m_visible) +
         ", view=" + (m_view.HasTarget() ? Narrow(m_view->GetName()) : std::string("none")) + ")";
}

ZOxResult GVxShowHideRequest::_Execute(YKxSceneDoc* /*document*/) {
  // Lost nodes are skipped without failing the request. The design view plays no part here; it
  // only appears in the journal text.
  for (const NHeRef<KNxNode>& node : m_nodes)
    if (node.HasTarget()) node->SetVisible(m_visible);
  return ZOxResult();
}
