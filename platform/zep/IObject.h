#pragma once
// Base of every object of the framework's neutral model (files, parts,
// assemblies, instances, ...). An object has an id, unique in its model, and
// a display label.
//
// AcceptVisitor calls the visitor's Visit overload of the object's interface
// type; this is how the processor hands each object to the Consume overload
// of its type. Each interface below implements it, so a class that implements
// one of them gets it for free.
#include "platform/zep/UTF16String.h"
#include "platform/zep/UTF8String.h"

namespace ZEP {

class IObjectVisitor;

class IObject {
 public:
  virtual ~IObject();

  virtual void AcceptVisitor(IObjectVisitor& visitor) = 0;
  virtual UTF8String Id() const = 0;
  virtual UTF16String Label() const = 0;
};

}  // namespace ZEP
