#pragma once
// An absolute path in the host's browser tree. The stand-in's browser has no
// levels above a document's folders, so every path is the empty (root) path a
// caller builds to make a browser context, in the default arrangement or in
// the one it is built on.
#include "platform/pl/PLxArrangement.h"

class PLxAbsPath {
 public:
  PLxAbsPath() = default;
  explicit PLxAbsPath(const PLxArrangement& arrangement) : m_arrangement(arrangement) {}
  bool IsEmpty() const { return true; }
  const PLxArrangement& GetArrangement() const { return m_arrangement; }

 private:
  PLxArrangement m_arrangement;
};
