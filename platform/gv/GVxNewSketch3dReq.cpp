/*
 * Adds an empty 3D sketch to a part. After checking that the document belongs to the part,
 * _Execute takes the next number from a process-wide counter, creates the sketch and its scene
 * node under one id, and links them into the browser, scene and tag map.
 */
#include "platform/gv/GVxNewSketch3dReq.h"

#include <string>

#include "platform/jp/JPxGroupNode.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/jp/V7xSketch3dNode.h"
#include "platform/kn/KNxFragment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxResultCodes.h"

const standin::detail::FailurePoint g_failsGVxNewSketch3dReq{"GVxNewSketch3dReq", "GVxNewSketch3dReq::ValidateInputs"};

namespace {
ULONG g_sketches = 0;
const standin::detail::ResetHook g_reset([] { g_sketches = 0; });
constexpr ULONG kFirstSketchId = 7000;
}  // namespace

ZOxResult GVxNewSketch3dReq::_Execute(YKxSceneDoc* document) {
  auto* part = dynamic_cast<KYxPartDoc*>(document);
  // Tested before the counter moves, so a refused request uses up no number.
  if (!part || !m_part.HasTarget() || part->GetPart() != m_part) return ZOX_ERROR_RESULT(YKX_E_BAD_ARGUMENT);
  // Incremented first, so the first sketch gets id 7001 and the name "3D Sketch1".
  const ULONG id = kFirstSketchId + ++g_sketches;
  auto* sketch = part->GetDCSegment()->Create<KNxSketch3d>(id);
  sketch->SetName(L"3D Sketch" + std::to_wstring(g_sketches));
  if (KNxFragment* fragment = m_part->GetFragment()) fragment->AddBrowserNode(sketch);
  auto* node = part->GetDCSegment()->Create<V7xSketch3dNode>(static_cast<LONG>(id), NHeRef<KNxSketch3d>(sketch));
  if (JPxGroupNode* top = part->GetActivePartNode()) top->AddChild(node);
  JPxSceneTagMap::Get().Add(NHeRef<NHeIDed>(sketch), kJPxSketch3dTag, node);
  m_sketch = NHeRef<KNxSketch3d>(sketch);
  return ZOxResult();
}
