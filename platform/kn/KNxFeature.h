#pragma once
// A feature of a design's feature tree (KNxNode of its own kind); a feature
// that made a body names it as its output body (empty for none). A surface
// feature (one that makes surfaces) says so.
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"

class KNxFeature : public KNxNode {
 public:
  using KNxNode::KNxNode;

  NHeRef<KNxBody> GetOutputBody() const { return m_outputBody; }
  void SetOutputBody(const NHeRef<KNxBody>& body) { m_outputBody = body; }
  bool IsSurfaceFeature() const { return m_surfaceFeature; }
  void SetSurfaceFeature(bool surface) { m_surfaceFeature = surface; }

 private:
  NHeRef<KNxBody> m_outputBody;
  bool m_surfaceFeature = false;
};
