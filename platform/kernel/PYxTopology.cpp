#include "platform/kernel/PYxTopology.h"

#include <algorithm>

std::vector<COEDGE*> LOOP::Coedges() const {
  std::vector<COEDGE*> ring;
  for (COEDGE* coedge = first; coedge && std::find(ring.begin(), ring.end(), coedge) == ring.end();
       coedge = coedge->next)
    ring.push_back(coedge);
  return ring;
}

void BODY::Adopt(std::unique_ptr<PYxBodyPart> part, ENTITY* owner) {
  part->set_owner(owner ? owner : this);
  part->set_partition(partition());
  m_parts.push_back(std::move(part));
}
