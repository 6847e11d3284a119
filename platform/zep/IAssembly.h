#pragma once
// An assembly of the translated model: a component made of instances of other
// components.
#include "platform/zep/IObject.h"
#include "platform/zep/IObjectVisitor.h"

namespace ZEP {

class IAssembly : public IObject {
 public:
  void AcceptVisitor(IObjectVisitor& visitor) override { visitor.Visit(this); }
};

}  // namespace ZEP
