#pragma once
// What the work-feature scene nodes' BuildSceneNode share: the node made in
// the document's segment, entered in the scene tag map under the node's tag
// type and, in an assembly, added under the assembly scene node.
#include <string>

#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class YKxSceneDoc;

namespace HVxWorkFeatureNodeBuild {
// Journals "<call> <node id> <0|1>" and places the node; false for a null node.
bool Place(const char* call, YKxSceneDoc* document, JPxSceneNode* node, const NHeRef<NHeIDed>& geometry,
           int tagType, bool flag);
}  // namespace HVxWorkFeatureNodeBuild
