/*
 * Moves occurrences by pairing each path with the transform at the same index. The base class
 * journals the request before _Execute runs, so a count mismatch is still journaled.
 */
#include "platform/yk/HJxTransformInstRequest.h"

#include "platform/standin/FailurePoint.h"
#include "platform/standin/detail/KnJournal.h"
#include "platform/yk/YKxResultCodes.h"

// Execute and ValidateInputs fail by the request's class name (see YKxChangeRequest.h).
const standin::detail::FailurePoint g_failsHJxTransformInstRequest{"HJxTransformInstRequest",
                                                                   "HJxTransformInstRequest::ValidateInputs"};

std::string HJxTransformInstRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(paths=" + standin::detail::OccurrencePathsText(m_paths) + ", " +
         (m_a ? "1" : "0") + ", " + (m_b ? "1" : "0") + ", assembly=" + (m_assembly.HasTarget() ? "set" : "none") +
         ", context=" + standin::detail::OccurrencePathText(m_context) + ")";
}

ZOxResult HJxTransformInstRequest::_Execute(YKxSceneDoc* /*document*/) {
  // Compared before the loop, so a mismatch moves nothing instead of a part of the list.
  if (m_paths.size() != m_transforms.size()) return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);
  for (std::size_t i = 0; i < m_paths.size(); ++i) {
    const auto& instances = m_paths[i].GetInstances();
    // For a path A, B it is B that moves. A path without a usable last instance is skipped, and
    // the request still succeeds.
    if (!instances.empty() && instances.back().HasTarget()) instances.back()->SetTransform(m_transforms[i]);
  }
  return ZOxResult();
}
