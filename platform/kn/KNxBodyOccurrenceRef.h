#pragma once
// An occurrence reference to a body of an occurrence (KNxOccurrenceRef): the
// body's number, its state word, the body it refers to (resolved within the
// root component only), the node id it was made from and its finish entries.
#include <vector>

#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxFinishEntry.h"
#include "platform/kn/KNxOccurrenceRef.h"

class KNxBodyOccurrenceRef : public KNxOccurrenceRef {
 public:
  using KNxOccurrenceRef::KNxOccurrenceRef;

  ULONG GetBodyNumber() const { return GetData().bodyNumber; }
  ULONG GetBodyStateWord() const { return GetData().bodyStateWord; }
  NHeRef<KNxBody> GetBody(const NHeRef<KNxComponent>& root) const {
    return IsOf(root) ? GetData().body : NHeRef<KNxBody>();
  }
  ULONG GetSourceNodeId() const { return GetData().sourceNodeId; }
  const std::vector<KNxFinishEntry>& GetFinishEntries() const { return GetData().finishes; }
};
