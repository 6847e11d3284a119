#pragma once
// An object of an assembly named together with the occurrence it is seen
// through (an empty path: the assembly's own top level). A plain value.
#include <utility>

#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class HJxPathedObject {
 public:
  HJxPathedObject() = default;
  explicit HJxPathedObject(NHeRef<NHeIDed> object, KNxPassiveOccPath path = {})
      : m_object(std::move(object)), m_path(std::move(path)) {}

  const NHeRef<NHeIDed>& GetObject() const { return m_object; }
  const KNxPassiveOccPath& GetPath() const { return m_path; }

 private:
  NHeRef<NHeIDed> m_object;
  KNxPassiveOccPath m_path;
};
