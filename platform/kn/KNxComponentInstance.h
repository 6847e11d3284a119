#pragma once
// An occurrence of a component in an assembly. An instance of a file-based
// component has a file instance (empty for one that is not placed from a file).
#include <utility>

#include "platform/kn/KNxFileInstance.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class KNxComponentInstance : public NHeIDed {
 public:
  explicit KNxComponentInstance(NHeRef<KNxFileInstance> fileInstance = {})
      : m_fileInstance(std::move(fileInstance)) {}

  NHeRef<KNxFileInstance> GetFileInstance() const { return m_fileInstance; }

 private:
  NHeRef<KNxFileInstance> m_fileInstance;
};
