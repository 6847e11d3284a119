/*
 * Numbers faces on demand and keeps the number as an attribute of the face.
 */
#include "platform/kernel/PYxPassiveFaceId.h"

namespace pyx {

bool passivate_face(const PYxFACE& face, PYxPartition* partition, int& id) {
  static int counter = 0;
  // All checks come before the counter moves, so a refused call uses up no number.
  if (!face || !partition || !partition->Contains(face) || !PYxIsActive(face)) return false;
  std::vector<PYxPassiveIdAttrib*> held = face->attributes_of<PYxPassiveIdAttrib>();
  if (held.empty()) {
    face->add_attribute(std::make_unique<PYxPassiveIdAttrib>(++counter));
    held = face->attributes_of<PYxPassiveIdAttrib>();
  }
  id = held.front()->id();
  return true;
}

}  // namespace pyx
