/*
 * Carries out the placement inside the execute sequence of YKxChangeRequest. The inputs are
 * checked first; then an instance is created in the document's segment, filled in, listed in the
 * assembly and tied to a scene node. Instance and node share one id, drawn from a process-wide
 * counter. The design view, flag, guid, grounding, value and both switches affect just the journal
 * text here.
 */
#include "platform/yk/HJxPlaceCompRequest.h"

#include "platform/jp/JPxSceneNode.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxResultCodes.h"
#include "platform/yk/YKxSceneDoc.h"

// Execute and ValidateInputs fail by the request's class name (see YKxChangeRequest.h).
const standin::detail::FailurePoint g_failsHJxPlaceCompRequest{"HJxPlaceCompRequest",
                                                               "HJxPlaceCompRequest::ValidateInputs"};

namespace {
// Node ids of the instances the request places, apart from those a test gives.
constexpr ULONG kFirstNodeId = 0x50000000;
ULONG g_nextNodeId = kFirstNodeId;
// Restarting the counter makes ids repeatable: after a reset the first placement gets 0x50000000
// and the second 0x50000001.
const standin::detail::ResetHook g_reset([] { g_nextNodeId = kFirstNodeId; });
}  // namespace

std::string HJxPlaceCompRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(name=" + standin::detail::Narrow(m_name) +
         ", view=" + standin::detail::Narrow(m_designView) + ", " + (m_flag ? "1" : "0") +
         ", guid=" + (m_guid == ZOxGUID{} ? "zero" : "set") + ", ground=" + std::to_string(m_grounding) +
         ", value=" + std::to_string(m_value) + ", events=" + (m_suppressEvents ? "off" : "on") +
         ", bom=" + (m_updateBOM ? "on" : "off") + ")";
}

ZOxResult HJxPlaceCompRequest::_Execute(YKxSceneDoc* document) {
  // Tested before an id is drawn, so a refused request uses up no number and leaves the assembly
  // untouched.
  if (!document || !m_assembly.HasTarget() || !m_component.HasTarget())
    return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);
  NHeSegment* segment = document->GetSegment();
  const ULONG nodeId = g_nextNodeId++;
  auto* instance = segment->Create<KNxComponentInstance>(NHeRef<KNxFileInstance>(), nodeId);
  instance->SetName(m_name);
  instance->SetComponent(m_component);
  instance->SetTransform(m_transform);
  m_instance = NHeRef<KNxComponentInstance>(instance);
  m_assembly->AddTopLevelInstance(m_instance);
  JPxSceneTagMap::Get().Add(NHeRef<NHeIDed>(instance), kJPxComponentInstanceTag,
                            segment->Create<JPxSceneNode>(static_cast<LONG>(nodeId)));
  return ZOxResult();
}
