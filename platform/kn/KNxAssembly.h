#pragma once
// The design-data assembly of an assembly document (HJxAssmDoc::GetAssembly):
// its top-level component instances, in the order they were placed (it owns
// none of them), and its answer to the host's grounding question: whether a
// newly placed instance is to be grounded (false until a test says otherwise,
// standin::SetGroundsNewInstances).
#include <vector>

#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxComponentInstance.h"
#include "platform/nhe/NHeRef.h"

namespace standin::detail {
struct AssemblyAccess;
}

class KNxAssembly : public KNxComponent {
 public:
  KNxAssembly() = default;

  const std::vector<NHeRef<KNxComponentInstance>>& GetTopLevelInstances() const { return m_instances; }
  void AddTopLevelInstance(const NHeRef<KNxComponentInstance>& instance) { m_instances.push_back(instance); }
  bool GroundsNewInstances() const { return m_groundsNewInstances; }

 private:
  friend struct standin::detail::AssemblyAccess;

  std::vector<NHeRef<KNxComponentInstance>> m_instances;
  bool m_groundsNewInstances = false;
};
