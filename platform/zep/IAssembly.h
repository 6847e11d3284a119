#pragma once
// An assembly of the translated model: a component made of instances of other
// components.
//  - ChildIds: the ids of its instances, in order;
//  - GetFileProperties: the properties of the file the assembly stands for,
//    owned by the assembly, or null.
// The base answers none of them (no ids, null).
#include "platform/zep/FileProperties.h"
#include "platform/zep/IObject.h"
#include "platform/zep/IObjectVisitor.h"
#include "platform/zep/IdSet.h"

namespace ZEP {

class IAssembly : public IObject {
 public:
  void AcceptVisitor(IObjectVisitor& visitor) override { visitor.Visit(this); }

  virtual IdSet ChildIds() const;
  virtual FileProperties* GetFileProperties();
};

}  // namespace ZEP
