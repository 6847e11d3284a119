#pragma once
// A mesh feature of a part: a feature that shows an imported triangle mesh.
// Made by GVxMeshFeatureCreateRequest in the document's segment, in a mesh
// folder; its scene node, a JPxMeshFeatureNode, is found in the scene tag map
// under kJPxMeshFeatureTag. A mesh feature makes no design body.
#include "platform/kn/KNxFeature.h"

class KNxMeshFeature : public KNxFeature {
 public:
  using KNxFeature::KNxFeature;
};
