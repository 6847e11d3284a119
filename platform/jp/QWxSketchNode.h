#pragma once
// The scene node of a 2D sketch; the sketch is its design node.
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxNode.h"
#include <utility>

#include "platform/nhe/NHeRef.h"

class QWxSketchNode : public JPxSceneNode {
 public:
  QWxSketchNode(LONG nodeId, NHeRef<KNxNode> sketch) : JPxSceneNode(nodeId), m_sketch(std::move(sketch)) {}
  NHeRef<KNxNode> GetSketch() const { return m_sketch; }

 private:
  NHeRef<KNxNode> m_sketch;
};
