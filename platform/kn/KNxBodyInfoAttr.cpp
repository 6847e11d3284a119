/*
 * Makes an information attribute in a segment and appends it to the body, which holds it by
 * reference.
 */
#include "platform/kn/KNxBodyInfoAttr.h"

#include <string>

#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {
const standin::detail::FailurePoint g_createFails("KNxBodyInfoAttr::Create");
}  // namespace

KNxBodyInfoAttr* KNxBodyInfoAttr::Create(NHeSegment* segment, const NHeRef<KNxBody>& body) {
  if (!segment || !body.HasTarget()) return nullptr;
  // Journaled before the failure check, so a call made to fail still leaves an entry.
  standin::detail::Record("KNxBodyInfoAttr::Create " + std::to_string(body->GetNodeId()));
  if (standin::detail::ShouldFail("KNxBodyInfoAttr::Create")) return nullptr;
  auto* attribute = segment->Create<KNxBodyInfoAttr>();
  body->AddBodyInfoAttr(NHeRef<KNxBodyInfoAttr>(attribute));
  return attribute;
}
