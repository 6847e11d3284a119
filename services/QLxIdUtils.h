#pragma once
// Persistent ids (object ids) of bodies, sketches and work features, built from
// their host node ids. The same host object gives the same id in every run.
//  - a body: the id of QLxZEPUtils::CreateBodyGPID (composed, upper case);
//  - a feature: prefix, one backslash, the kind word and the node id in unsigned
//    decimal, run together and kept in the case given ("P\Sketch42"); kind words
//    "Sketch", "Sketch3D", "UCS", "Workaxis", "Workplane", "Workpoint".
// A body id is empty for an empty prefix or node id 0, any id for a missing node.
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/zep/UTF8String.h"

namespace QLxIdUtils {

// The node id is read as the signed number it is printed as ("%d").
ZEP::UTF8String CreateBodyGPID(ULONG nodeId, const ZEP::UTF8String& prefix);
ZEP::UTF8String CreateBodyGPID(NHeRef<KNxBody> body, const ZEP::UTF8String& prefix);

ZEP::UTF8String CreateFeatureGPID(NHeRef<KNxNode> feature, const ZEP::UTF8String& prefix, const char* kind);
ZEP::UTF8String CreateSketchGPID(NHeRef<KNxNode> sketch, const ZEP::UTF8String& prefix);
ZEP::UTF8String CreateSketch3dGPID(NHeRef<KNxNode> sketch, const ZEP::UTF8String& prefix);
ZEP::UTF8String CreateUCSGPID(NHeRef<KNxNode> ucs, const ZEP::UTF8String& prefix);
ZEP::UTF8String CreateWorkaxisGPID(NHeRef<KNxNode> axis, const ZEP::UTF8String& prefix);
ZEP::UTF8String CreateWorkplaneGPID(NHeRef<KNxNode> plane, const ZEP::UTF8String& prefix);
ZEP::UTF8String CreateWorkpointGPID(NHeRef<KNxNode> point, const ZEP::UTF8String& prefix);

// idText = the node id printed "%d"; the result is CreateBodyGPID(nodeId, prefix).
ZEP::UTF8String NodeId2ObjectId(const ZEP::UTF8String& prefix, ULONG nodeId, ZEP::UTF8String& idText);

}  // namespace QLxIdUtils
