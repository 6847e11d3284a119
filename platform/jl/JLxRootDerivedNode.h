#pragma once
// The root node of a scene built apart from any document (a file preview). The
// one who asked for it owns it and deletes it through this base.
class JLxRootDerivedNode {
 public:
  JLxRootDerivedNode() = default;
  JLxRootDerivedNode(const JLxRootDerivedNode&) = delete;
  JLxRootDerivedNode& operator=(const JLxRootDerivedNode&) = delete;
  virtual ~JLxRootDerivedNode() = default;
};
