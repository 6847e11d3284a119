#pragma once
// A file of the translated model: the root of what a producer reads, or a file that
// an assembly references.
//  - GetFilePath: writes the file's path and answers kQueryStatusSpecified (1),
//    or answers 0 (path untouched) when the producer does not know it;
//  - IsParent: whether the file holds components of its own that other files'
//    objects belong to (an assembly file);
//  - GetFileProperties: the file's properties, owned by the file, or null;
//  - ChildIds: the ids of the top components the file holds.
// The base answers none of them (0, false, null, no ids).
#include <cstdint>

#include "platform/zep/FileProperties.h"
#include "platform/zep/IObject.h"
#include "platform/zep/IObjectVisitor.h"
#include "platform/zep/IdSet.h"

namespace ZEP {

class IFile : public IObject {
 public:
  void AcceptVisitor(IObjectVisitor& visitor) override { visitor.Visit(this); }

  virtual std::int32_t GetFilePath(UTF16String& path) const;
  virtual bool IsParent() const;
  virtual FileProperties* GetFileProperties();
  virtual IdSet ChildIds() const;
};

}  // namespace ZEP
