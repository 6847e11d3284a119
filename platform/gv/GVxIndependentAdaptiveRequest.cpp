/*
 * Builds the request's journal text from the paths, the two values as 1 or 0 and the read-only
 * check as a word, so first true, second false and an untouched check end in "1, 0,
 * readonly-check=on)".
 */
#include "platform/gv/GVxIndependentAdaptiveRequest.h"

#include "platform/standin/FailurePoint.h"
#include "platform/standin/detail/KnJournal.h"

// Execute and ValidateInputs fail by the request's class name (see YKxChangeRequest.h).
const standin::detail::FailurePoint g_failsGVxIndependentAdaptiveRequest{
    "GVxIndependentAdaptiveRequest", "GVxIndependentAdaptiveRequest::ValidateInputs"};

std::string GVxIndependentAdaptiveRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(paths=" + standin::detail::OccurrencePathsText(m_paths) + ", " +
         (m_first ? "1" : "0") + ", " + (m_second ? "1" : "0") +
         ", readonly-check=" + (m_readOnlyCheck ? "on" : "off") + ")";
}
