#include "platform/jp/HVxClientFeatureNode.h"

#include "platform/kn/KNxClientFeature.h"
#include "platform/kn/KNxComponent.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/HVxSceneDoc.h"

namespace {
const standin::detail::FailurePoint g_fails("HVxClientFeatureNode::BuildSceneNode");
}

HVxClientFeatureNode::HVxClientFeatureNode(KNxClientFeature* feature, bool flag)
    : JPxSceneNode(0), m_feature(feature), m_flag(flag) {}

HVxClientFeatureNode* HVxClientFeatureNode::BuildSceneNode(KNxComponent* component, HVxSceneDoc* document,
                                                           KNxClientFeature* feature, bool flag) {
  if (!component || !document || !feature) return nullptr;
  if (standin::detail::ShouldFail("HVxClientFeatureNode::BuildSceneNode")) return nullptr;
  standin::detail::Record(std::string("BuildSceneNode ") + (flag ? "1" : "0"));
  return document->GetSegment()->Create<HVxClientFeatureNode>(feature, flag);
}
