#pragma once
// The file side of a component instance: which file representation the
// instance refers to (null when the file is not known to the host).
#include "platform/kdw/KDWxRep.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class KNxFileInstance : public NHeIDed {
 public:
  explicit KNxFileInstance(KDWxRep* referencedFileRep) : m_referencedFileRep(referencedFileRep) {}

  KDWxRep* GetReferencedFileRep() const { return m_referencedFileRep.GetTarget(); }

 private:
  NHeRef<KDWxRep> m_referencedFileRep;
};
