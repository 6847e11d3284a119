#pragma once
// What the work-feature import made for one record: the record's common part
// (its framework id left empty) and the scene node of the new feature.
#include "document/QLxWorkFeature.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeRef.h"

struct QLxWorkFeatureObj : QLxWorkFeature {
  NHeRef<JPxSceneNode> m_sceneNode;
};
