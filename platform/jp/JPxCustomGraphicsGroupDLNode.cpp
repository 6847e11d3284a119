/*
 * Creates group nodes and, on demand, their display lists in the same segment, with a named
 * failure point guarding each.
 */
#include "platform/jp/JPxCustomGraphicsGroupDLNode.h"

#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {
const standin::detail::FailurePoint g_fails{"JPxCustomGraphicsGroupDLNode::Create",
                                            "JPxCustomGraphicsGroupDLNode::GetDisplayList"};
}

JPxCustomGraphicsGroupDLNode* JPxCustomGraphicsGroupDLNode::Create(NHeSegment* segment) {
  if (!segment || standin::detail::ShouldFail("JPxCustomGraphicsGroupDLNode::Create")) return nullptr;
  return segment->Create<JPxCustomGraphicsGroupDLNode>();
}

JPxDisplayList* JPxCustomGraphicsGroupDLNode::GetDisplayList() {
  // Tested before the cached list, so a forced failure answers null even when a list exists, yet
  // leaves that list for later calls.
  if (standin::detail::ShouldFail("JPxCustomGraphicsGroupDLNode::GetDisplayList")) return nullptr;
  if (!m_displayList && GetSegment()) m_displayList = GetSegment()->Create<JPxDisplayList>();
  return m_displayList;
}
