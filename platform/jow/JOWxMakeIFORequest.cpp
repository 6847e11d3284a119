/*
 * Turns wires and 3D sketches into a collector when the request is executed. The constructor
 * stores the inputs, _Execute creates the collector from them in the document's segment, and the
 * caller then fetches it from the request.
 */
#include "platform/jow/JOWxMakeIFORequest.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxSceneDoc.h"

// Execute and ValidateInputs fail by the request's class name (see YKxChangeRequest.h).
const standin::detail::FailurePoint g_failsJOWxMakeIFORequest{
    "JOWxMakeIFORequest", "JOWxMakeIFORequest::ValidateInputs"};

JOWxMakeIFORequest::JOWxMakeIFORequest(std::vector<PYxENTITY> wires, std::vector<NHeRef<KNxSketch3d>> sketches,
                                       std::wstring name, bool flag)
    : m_wires(std::move(wires)), m_sketches(std::move(sketches)), m_name(std::move(name)), m_flag(flag) {}

std::string JOWxMakeIFORequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(name=" + standin::detail::Narrow(m_name) +
         ", wires=" + std::to_string(m_wires.size()) + ", sketches=" + std::to_string(m_sketches.size()) + ", " +
         (m_flag ? "1" : "0") + ")";
}

const standin::detail::FailurePoint g_failsGetIFOCollector("JOWxMakeIFORequest::GetIFOCollector");

ZOxResult JOWxMakeIFORequest::_Execute(YKxSceneDoc* document) {
  // This path returns the same default result as the normal one and leaves m_collector untouched,
  // so the result alone does not tell whether a collector was made; callers have to test
  // GetIFOCollector.
  if (standin::detail::ShouldFail("JOWxMakeIFORequest::GetIFOCollector")) return ZOxResult();
  // The document is dereferenced directly, so it must not be null.
  m_collector = document->GetSegment()->Create<KNxIFOCollector>(m_name, m_wires, m_sketches);
  return ZOxResult();
}
