#pragma once
// The host's scene-node helpers. MakeNodeUserInvisible hides a node as the
// user's hide command does: the node gets an invisible visibility attribute
// and the design node it shows is no longer visible (so visibility queries on
// the node, KNxNode::IsVisible, answer hidden). Journaled
// "HVxSceneNodeUtil::MakeNodeUserInvisible <node id>"; nothing for an empty node.
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"

namespace HVxSceneNodeUtil {
void MakeNodeUserInvisible(const NHeRef<JPxSceneNode>& node, const NHeRef<KNxNode>& object);
}  // namespace HVxSceneNodeUtil
