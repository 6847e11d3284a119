#pragma once
// An assembly derived into a part: holds its occurrence-data collectors
// (KNxDerivedOccDataCollector) as children, its simplification settings
// (whether parts are removed by size, whether it is derived as a work surface)
// and the features it made: occurrence features, then surface and component
// features, each list in order.
#include <vector>

#include "platform/kn/KNxFeature.h"
#include "platform/kn/KNxParentNode.h"
#include "platform/nhe/NHeRef.h"

class KNxDerivedAssembly : public KNxParentNode {
 public:
  using KNxParentNode::KNxParentNode;
  using Features = std::vector<NHeRef<KNxFeature>>;

  bool RemovesPartsBySize() const { return m_removesPartsBySize; }
  bool IsDerivedAsWorkSurface() const { return m_workSurface; }
  void SetSimplification(bool removesPartsBySize, bool workSurface) {
    m_removesPartsBySize = removesPartsBySize;
    m_workSurface = workSurface;
  }
  // The second argument is the host's; the features are appended.
  void GetOccurrenceFeatures(Features& features, bool /*flag*/) const {
    features.insert(features.end(), m_occurrenceFeatures.begin(), m_occurrenceFeatures.end());
  }
  void GetSurfAndCompFeatures(Features& features) const {
    features.insert(features.end(), m_surfAndCompFeatures.begin(), m_surfAndCompFeatures.end());
  }
  void AddOccurrenceFeature(KNxFeature* feature) { m_occurrenceFeatures.emplace_back(feature); }
  void AddSurfAndCompFeature(KNxFeature* feature) { m_surfAndCompFeatures.emplace_back(feature); }

 private:
  bool m_removesPartsBySize = false;
  bool m_workSurface = false;
  Features m_occurrenceFeatures;
  Features m_surfAndCompFeatures;
};
