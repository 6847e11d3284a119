#pragma once
// An absolute path in the host's browser tree. The stand-in's browser has no
// levels above a document's folders, so every path is the empty (root) path a
// caller builds to make a browser context.
class PLxAbsPath {
 public:
  PLxAbsPath() = default;
  bool IsEmpty() const { return true; }
};
