#pragma once
// A part of the translated model: a component that holds geometry.
#include "platform/zep/IObject.h"
#include "platform/zep/IObjectVisitor.h"

namespace ZEP {

class IPart : public IObject {
 public:
  void AcceptVisitor(IObjectVisitor& visitor) override { visitor.Visit(this); }
};

}  // namespace ZEP
