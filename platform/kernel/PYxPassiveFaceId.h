#pragma once
// Passive face ids: the number under which the host keeps data about a face
// (a finish's face colours, for one). Passivating a face the first time gives
// it the next number of a process-wide counter (1, 2, ...); later calls give
// the same number. A copied face keeps its original's number.
// passivate_face(face, partition, id) fails (false, id untouched) for a null
// face, a face of another partition, or when its partition is not the active
// one (the first passivation changes the face).
#include "platform/kernel/PYxPartition.h"
#include "platform/kernel/PYxTypes.h"

class PYxPassiveIdAttrib : public ATTRIB {
 public:
  explicit PYxPassiveIdAttrib(int id) : m_id(id) {}
  std::unique_ptr<ATTRIB> Clone() const override { return std::make_unique<PYxPassiveIdAttrib>(*this); }
  std::string SaveText() const override { return "passive-id " + std::to_string(m_id); }
  int id() const { return m_id; }

 private:
  int m_id;
};

namespace pyx {

bool passivate_face(const PYxFACE& face, PYxPartition* partition, int& id);

}  // namespace pyx
