#pragma once
// An occurrence as the chain of live component instances from the top of the
// assembly down; empty for the top level, which is not a valid occurrence
// (IsValid). MakePassiveOccPath names the same
// occurrence by keys (the instances' node ids). Append and RemoveLast extend
// and shorten it in place.
#include <vector>

#include "platform/kn/KNxComponentInstance.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/nhe/NHeRef.h"

class KNxOccurrencePath {
 public:
  KNxOccurrencePath() = default;
  explicit KNxOccurrencePath(std::vector<NHeRef<KNxComponentInstance>> instances)
      : m_instances(std::move(instances)) {}

  const std::vector<NHeRef<KNxComponentInstance>>& GetInstances() const { return m_instances; }
  bool IsValid() const { return !m_instances.empty(); }
  void Append(const NHeRef<KNxComponentInstance>& instance) { m_instances.push_back(instance); }
  void RemoveLast() {
    if (!m_instances.empty()) m_instances.pop_back();
  }
  KNxPassiveOccPath MakePassiveOccPath() const {
    std::vector<ULONG> keys;
    for (const NHeRef<KNxComponentInstance>& instance : m_instances)
      keys.push_back(instance.HasTarget() ? instance->GetNodeId() : 0);
    return KNxPassiveOccPath(std::move(keys));
  }

  friend bool operator==(const KNxOccurrencePath&, const KNxOccurrencePath&) = default;

 private:
  std::vector<NHeRef<KNxComponentInstance>> m_instances;
};
