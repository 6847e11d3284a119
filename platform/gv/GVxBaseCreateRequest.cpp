/*
 * Turns a list of kernel bodies into design nodes of a part document. The constructor stores the
 * arguments, GetJournalText renders them as text, and _Execute creates the feature first, then one
 * body node per kernel body, and finally links the feature into the part's fragment and keeps it
 * for GetFeature.
 */
#include "platform/gv/GVxBaseCreateRequest.h"

#include "platform/kn/KNxBody.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxResultCodes.h"

// Execute and ValidateInputs fail by the request's class name (see YKxChangeRequest.h).
const standin::detail::FailurePoint g_failsGVxBaseCreateRequest{"GVxBaseCreateRequest",
                                                                "GVxBaseCreateRequest::ValidateInputs"};

namespace {
// Node ids of the nodes the request makes, apart from those a test gives.
constexpr ULONG kFirstNodeId = 0x40000000;
// Shared by all requests, so ids keep rising from one request to the next until a reset.
ULONG g_nextNodeId = kFirstNodeId;
const standin::detail::ResetHook g_reset([] { g_nextNodeId = kFirstNodeId; });

const char* Bit(bool flag) { return flag ? "1" : "0"; }
}  // namespace

// The collectors and the helper are kept as plain pointers and not owned. GetJournalText reads the
// collectors' size, so that vector must still exist whenever the text is made.
GVxBaseCreateRequest::GVxBaseCreateRequest(std::vector<PYxBODY> bodies, const NHeRef<KNxPart>& part, bool a, bool b,
                                           bool c, const std::vector<NHeRef<YWxCollector>>* collectors,
                                           std::wstring featureName, bool d, bool e, bool f, bool g,
                                           KNxTranslatorCreateIFOHelper* helper, bool h, bool i)
    : m_bodies(std::move(bodies)),
      m_part(part),
      m_flags{a, b, c, d, e, f, g, h, i},
      m_collectors(collectors),
      m_featureName(std::move(featureName)),
      m_helper(helper) {}

std::string GVxBaseCreateRequest::GetJournalText() const {
  std::string tags;
  for (const PYxBODY& body : m_bodies) tags += (tags.empty() ? "" : ",") + std::to_string(PYxEntityTag(body));
  const bool* f = m_flags;
  return std::string(GetRequestName()) + "(bodies=" + tags + ", feature=" + standin::detail::Narrow(m_featureName) +
         ", " + Bit(f[0]) + " " + Bit(f[1]) + " " + Bit(f[2]) +
         ", collectors=" + (m_collectors ? std::to_string(m_collectors->size()) : "none") + ", " + Bit(f[3]) + " " +
         Bit(f[4]) + " " + Bit(f[5]) + " " + Bit(f[6]) + ", helper=" + (m_helper ? "set" : "none") + ", " +
         Bit(f[7]) + " " + Bit(f[8]) + ")";
}

ZOxResult GVxBaseCreateRequest::_Execute(YKxSceneDoc* document) {
  auto* partDoc = dynamic_cast<KYxPartDoc*>(document);
  // The cast gives null for a null document as well as for another kind. Leaving here uses up no
  // node id or body number and leaves the part unchanged.
  if (!partDoc || !m_part.HasTarget()) return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);
  NHeSegment* segment = partDoc->GetSegment();
  // The feature takes its id before the bodies: starting from 0x40000000 with two bodies, they get
  // 0x40000001 and 0x40000002.
  auto* feature = segment->Create<KNxFeature>(g_nextNodeId++);
  feature->SetName(m_featureName);
  for (const PYxBODY& kernel : m_bodies) {
    auto* body = segment->Create<KNxBody>(g_nextNodeId++, partDoc);
    body->SetName(L"Solid" + std::to_wstring(partDoc->NextBodyNumber()));
    body->SetKernelBody(kernel);
    m_part->AddBody(NHeRef<KNxBody>(body));
    // Once the first body is set the reference has a target, so later bodies do not replace it.
    // With no bodies it is left unset.
    if (!feature->GetOutputBody().HasTarget()) feature->SetOutputBody(NHeRef<KNxBody>(body));
  }
  m_part->GetFragment()->AddBrowserNode(feature);
  m_feature = NHeRef<KNxFeature>(feature);
  return ZOxResult();
}
