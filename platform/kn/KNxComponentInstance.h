#pragma once
// An occurrence of a component in an assembly: a node of the assembly's tree.
// An instance of a file-based component has a file instance (empty for one
// that is not placed from a file).
#include <utility>

#include "platform/kn/KNxFileInstance.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"

class KNxComponentInstance : public KNxNode {
 public:
  explicit KNxComponentInstance(NHeRef<KNxFileInstance> fileInstance = {}, ULONG nodeId = 0)
      : KNxNode(nodeId), m_fileInstance(std::move(fileInstance)) {}

  NHeRef<KNxFileInstance> GetFileInstance() const { return m_fileInstance; }

 private:
  NHeRef<KNxFileInstance> m_fileInstance;
};
