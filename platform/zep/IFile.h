#pragma once
// A file of the translated model: the root of what a producer reads, or a file that
// an assembly references.
#include "platform/zep/IObject.h"
#include "platform/zep/IObjectVisitor.h"

namespace ZEP {

class IFile : public IObject {
 public:
  void AcceptVisitor(IObjectVisitor& visitor) override { visitor.Visit(this); }
};

}  // namespace ZEP
