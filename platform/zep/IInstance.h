#pragma once
// An instance of a component inside an assembly (an occurrence).
#include "platform/zep/IObject.h"
#include "platform/zep/IObjectVisitor.h"

namespace ZEP {

class IInstance : public IObject {
 public:
  void AcceptVisitor(IObjectVisitor& visitor) override { visitor.Visit(this); }
};

}  // namespace ZEP
