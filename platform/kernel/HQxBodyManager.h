#pragma once
// The body manager of a part's modeling results (HQxPartResultUtil::GetBodyManager):
// the node ids of the features that made each body, by the body's node id, in
// the order the host recorded them. A test fills it (AddFeature).
#include <map>
#include <vector>

#include "platform/win/WinTypes.h"

class HQxBodyManager {
 public:
  // Appends the ids of the features of the body; false when it knows none.
  bool GetFeatures(ULONG bodyNodeId, std::vector<ULONG>& featureIds) const {
    auto found = m_features.find(bodyNodeId);
    if (found == m_features.end() || found->second.empty()) return false;
    featureIds.insert(featureIds.end(), found->second.begin(), found->second.end());
    return true;
  }
  void AddFeature(ULONG bodyNodeId, ULONG featureId) { m_features[bodyNodeId].push_back(featureId); }

 private:
  std::map<ULONG, std::vector<ULONG>> m_features;
};
