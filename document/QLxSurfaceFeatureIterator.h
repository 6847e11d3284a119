#pragma once
// The valid, visible surface features of a part document, in browser order,
// collected once at construction: the part's top-level browser nodes (user
// folders flattened), walked depth-first through patterns (their occurrences in
// browser order), derived parts, alias and import collectors and derived
// assemblies. Nothing is collected when the part hides all its surfaces (its
// root scene node's constrained-surface visibility is 0). A feature counts when
// its output body's kind value is not 0, and a feature that is not a surface
// feature only with kind value 1. Refers to the features and the document
// without owning them; copies and moves are memberwise.
#include <vector>

#include "platform/kn/KNxFeature.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeAllocator.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/KYxPartDoc.h"

class KNxDerivedAssembly;

class QLxSurfaceFeatureIterator {
 public:
  using Features = std::vector<NHeRef<KNxFeature>, NHeAllocator<NHeRef<KNxFeature>>>;

  explicit QLxSurfaceFeatureIterator(KYxPartDoc* part);

  Features GetFeatures() const { return m_features; }

 private:
  void Process(const NHeRef<KNxNode>& node);
  void ProcessDerivedAssembly(const KNxDerivedAssembly& assembly);
  void AppendIfValid(const NHeRef<KNxFeature>& feature);

  Features m_features;
  KYxPartDoc* m_part;
};
