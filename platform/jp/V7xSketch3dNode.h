#pragma once
// The scene node of a 3D sketch: its sketch and the items that draw the
// sketch's geometry (LookUp); its transform is the scene node's own.
#include <utility>

#include "platform/jp/JPxGeometryGroupNode.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/nhe/NHeRef.h"

class V7xSketch3dNode : public JPxGeometryGroupNode {
 public:
  V7xSketch3dNode(LONG nodeId, NHeRef<KNxSketch3d> sketch) : JPxGeometryGroupNode(nodeId), m_sketch(std::move(sketch)) {}
  NHeRef<KNxSketch3d> GetSketch3d() const { return m_sketch; }

 private:
  NHeRef<KNxSketch3d> m_sketch;
};
