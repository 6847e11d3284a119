/*
 * Creates client feature nodes in a document's segment and remembers the latest one, so that
 * LastClientFeatureNode can hand it out until the next successful build replaces it or a reset
 * clears it.
 */
#include "platform/jp/HVxClientFeatureNode.h"

#include "platform/kn/KNxClientFeature.h"
#include "platform/kn/KNxComponent.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/JpControls.h"
#include "platform/yk/HVxSceneDoc.h"

namespace {
const standin::detail::FailurePoint g_fails("HVxClientFeatureNode::BuildSceneNode");

// The function-local static is constructed on first use, so it does not depend on the
// initialization order of other globals.
NHeRef<HVxClientFeatureNode>& lastBuilt() {
  static NHeRef<HVxClientFeatureNode> node;
  return node;
}
const standin::detail::ResetHook g_reset([] { lastBuilt().Clear(); });
}  // namespace

HVxClientFeatureNode::HVxClientFeatureNode(KNxClientFeature* feature, bool flag)
    : JPxSceneNode(0), m_feature(feature), m_flag(flag) {}

HVxClientFeatureNode* HVxClientFeatureNode::BuildSceneNode(KNxComponent* component, HVxSceneDoc* document,
                                                           KNxClientFeature* feature, bool flag) {
  // Missing arguments are ruled out before ShouldFail is asked. Either early return journals
  // nothing and keeps the previously built node as the last one.
  if (!component || !document || !feature) return nullptr;
  if (standin::detail::ShouldFail("HVxClientFeatureNode::BuildSceneNode")) return nullptr;
  standin::detail::Record(std::string("BuildSceneNode ") + (flag ? "1" : "0"));
  auto* node = document->GetSegment()->Create<HVxClientFeatureNode>(feature, flag);
  lastBuilt() = NHeRef<HVxClientFeatureNode>(node);
  return node;
}

namespace standin {
HVxClientFeatureNode* LastClientFeatureNode() { return lastBuilt().GetTarget(); }
}  // namespace standin
