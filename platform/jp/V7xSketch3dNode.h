#pragma once
// The scene node of a 3D sketch.
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxSketch3d.h"
#include <utility>

#include "platform/nhe/NHeRef.h"

class V7xSketch3dNode : public JPxSceneNode {
 public:
  V7xSketch3dNode(LONG nodeId, NHeRef<KNxSketch3d> sketch) : JPxSceneNode(nodeId), m_sketch(std::move(sketch)) {}
  NHeRef<KNxSketch3d> GetSketch3d() const { return m_sketch; }

 private:
  NHeRef<KNxSketch3d> m_sketch;
};
