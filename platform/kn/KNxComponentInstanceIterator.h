#pragma once
// Walks an assembly's top-level component instances in placement order
// (none for an empty reference):
//   for (KNxComponentInstanceIterator it(assembly); !it.IsDone(); it.Next()) use(it.Get());
#include <cstddef>
#include <vector>

#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxComponentInstance.h"
#include "platform/nhe/NHeRef.h"

class KNxComponentInstanceIterator {
 public:
  explicit KNxComponentInstanceIterator(const NHeRef<KNxAssembly>& assembly) {
    if (assembly.HasTarget()) m_instances = assembly->GetTopLevelInstances();
  }
  bool IsDone() const { return m_next >= m_instances.size(); }
  void Next() { ++m_next; }
  const NHeRef<KNxComponentInstance>& Get() const { return m_instances[m_next]; }

 private:
  std::vector<NHeRef<KNxComponentInstance>> m_instances;
  std::size_t m_next = 0;
};
