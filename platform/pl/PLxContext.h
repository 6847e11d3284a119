#pragma once
// The browser context in which an entry is asked for its name: the path it is
// seen from. Entry names here do not depend on it.
#include "platform/pl/PLxAbsPath.h"

class PLxContext {
 public:
  explicit PLxContext(const PLxAbsPath& path) : m_path(path) {}
  const PLxAbsPath& GetPath() const { return m_path; }

 private:
  PLxAbsPath m_path;
};
