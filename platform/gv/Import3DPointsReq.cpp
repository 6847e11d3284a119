/*
 * Turns points into sketch geometry, in list order, once the sketch is known to have a fragment; a
 * point for which Create gives null is passed over, and an empty list succeeds without adding
 * anything.
 */
#include "platform/gv/Import3DPointsReq.h"

#include "platform/kn/KNxPoint3.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxResultCodes.h"

const standin::detail::FailurePoint g_failsImport3DPointsReq{"Import3DPointsReq", "Import3DPointsReq::ValidateInputs"};

ZOxResult Import3DPointsReq::_Execute(YKxSceneDoc* /*document*/) {
  if (!m_sketch.HasTarget() || !m_sketch->GetFragment().HasTarget()) return ZOX_ERROR_RESULT(YKX_E_BAD_ARGUMENT);
  for (const HyGePoint3d& at : m_points)
    if (KNxPoint3* point = KNxPoint3::Create(m_sketch->GetSegment(), m_sketch->GetFragment(), m_sketch, at))
      m_sketch->AddGeometry(NHeRef<KNxGeometry>(point));
  return ZOxResult();
}
