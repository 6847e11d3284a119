/*
 * Turns host nodes and node ids into id texts by two routes. Body ids are composed by QLxZEPUtils
 * from the signed node id. The sketch and work-feature functions just choose a kind word and leave
 * the test for a missing node and the joining to CreateFeatureGPID.
 */
#include "services/QLxIdUtils.h"

#include <string>

#include "services/QLxIdText.h"
#include "services/QLxZEPUtils.h"

namespace QLxIdUtils {

ZEP::UTF8String CreateBodyGPID(ULONG nodeId, const ZEP::UTF8String& prefix) {
  ZEP::UTF8String id;
  // The cast keeps the 32 bits, so 4294967295 is passed on as -1.
  QLxZEPUtils::CreateBodyGPID(prefix, static_cast<LONG>(nodeId), id);
  return id;
}

ZEP::UTF8String CreateBodyGPID(NHeRef<KNxBody> body, const ZEP::UTF8String& prefix) {
  return body.HasTarget() ? CreateBodyGPID(body->GetNodeId(), prefix) : ZEP::UTF8String();
}

ZEP::UTF8String CreateFeatureGPID(NHeRef<KNxNode> feature, const ZEP::UTF8String& prefix, const char* kind) {
  if (!feature.HasTarget()) return {};
  // A null kind counts as an empty word: prefix P and node 42 then give P\42.
  return prefix + "\\" + (kind ? kind : "") + std::to_string(feature->GetNodeId());
}

ZEP::UTF8String CreateSketchGPID(NHeRef<KNxNode> sketch, const ZEP::UTF8String& prefix) {
  return CreateFeatureGPID(sketch, prefix, "Sketch");
}
ZEP::UTF8String CreateSketch3dGPID(NHeRef<KNxNode> sketch, const ZEP::UTF8String& prefix) {
  return CreateFeatureGPID(sketch, prefix, "Sketch3D");
}
ZEP::UTF8String CreateUCSGPID(NHeRef<KNxNode> ucs, const ZEP::UTF8String& prefix) {
  return CreateFeatureGPID(ucs, prefix, "UCS");
}
ZEP::UTF8String CreateWorkaxisGPID(NHeRef<KNxNode> axis, const ZEP::UTF8String& prefix) {
  return CreateFeatureGPID(axis, prefix, "Workaxis");
}
ZEP::UTF8String CreateWorkplaneGPID(NHeRef<KNxNode> plane, const ZEP::UTF8String& prefix) {
  return CreateFeatureGPID(plane, prefix, "Workplane");
}
ZEP::UTF8String CreateWorkpointGPID(NHeRef<KNxNode> point, const ZEP::UTF8String& prefix) {
  return CreateFeatureGPID(point, prefix, "Workpoint");
}

ZEP::UTF8String NodeId2ObjectId(const ZEP::UTF8String& prefix, ULONG nodeId, ZEP::UTF8String& idText) {
  // Set before the id is built and whatever comes of it: node id 0 gives the text 0 beside an
  // empty object id.
  idText = QLxIdText::Decimal(static_cast<std::int32_t>(nodeId));
  return CreateBodyGPID(nodeId, prefix);
}

}  // namespace QLxIdUtils
