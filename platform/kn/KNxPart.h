#pragma once
// The design-data part of a part document (KYxPartDoc::GetPart): the key under
// which the import-file-object helper gathers what was imported into it.
// It lists its design bodies in order (AddBody; it owns none of them).
#include <vector>

#include "platform/kn/KNxComponent.h"
#include "platform/nhe/NHeRef.h"

class KNxBody;

class KNxPart : public KNxComponent {
 public:
  KNxPart() = default;

  const std::vector<NHeRef<KNxBody>>& GetBodies() const { return m_bodies; }
  void AddBody(const NHeRef<KNxBody>& body) { m_bodies.push_back(body); }

 private:
  std::vector<NHeRef<KNxBody>> m_bodies;
};
