#pragma once
// The scene node of a 2D sketch: its planar sketch (empty when the node shows
// none), the items that draw the sketch's geometry, and child nodes (the
// instances of other sketch definitions it places).
#include <utility>

#include "platform/jp/JPxGeometryGroupNode.h"
#include "platform/kn/KNxPlanarSketch.h"
#include "platform/nhe/NHeRef.h"

class QWxSketchNode : public JPxGeometryGroupNode {
 public:
  QWxSketchNode(LONG nodeId, NHeRef<KNxPlanarSketch> sketch) : JPxGeometryGroupNode(nodeId), m_sketch(std::move(sketch)) {}
  NHeRef<KNxPlanarSketch> GetSketch() const { return m_sketch; }

 private:
  NHeRef<KNxPlanarSketch> m_sketch;
};
