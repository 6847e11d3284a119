#pragma once
// The request that makes a new, empty 3D sketch in a part: the sketch is made
// in the document's design-data segment, listed last in the part's browser
// tree, named "3D Sketch<n>" (n counts from 1 within the process until Reset),
// and shown by a new V7xSketch3dNode (node id = sketch id) made a child of the
// active part node, when there is one, and entered in the scene tag map.
// GetSketch answers the sketch after a successful Execute (empty before).
// Fails with YKX_E_BAD_ARGUMENT on a document that is not the part's;
// journaled "Execute GVxNewSketch3dReq"; fails as "GVxNewSketch3dReq".
#include "platform/kn/KNxPart.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxChangeRequest.h"

class GVxNewSketch3dReq : public YKxChangeRequest {
 public:
  explicit GVxNewSketch3dReq(const NHeRef<KNxPart>& part) : m_part(part) {}
  const char* GetRequestName() const override { return "GVxNewSketch3dReq"; }
  NHeRef<KNxSketch3d> GetSketch() const { return m_sketch; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  NHeRef<KNxPart> m_part;
  NHeRef<KNxSketch3d> m_sketch;
};
