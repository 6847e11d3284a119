#include "platform/kernel/PYxTopology.h"

#include <algorithm>
#include <unordered_set>

std::vector<COEDGE*> LOOP::Coedges() const {
  // Rings are short: a linear search finds a coedge met again; a long ring
  // switches to a set so that a walk stays linear.
  constexpr std::size_t kLinearSearch = 32;
  std::vector<COEDGE*> ring;
  std::unordered_set<const COEDGE*> met;
  for (COEDGE* coedge = first; coedge; coedge = coedge->next) {
    bool metBefore = ring.size() < kLinearSearch ? std::find(ring.begin(), ring.end(), coedge) != ring.end()
                                                 : met.count(coedge) > 0;
    if (metBefore) break;
    ring.push_back(coedge);
    if (ring.size() == kLinearSearch)
      met.insert(ring.begin(), ring.end());
    else if (ring.size() > kLinearSearch)
      met.insert(coedge);
  }
  return ring;
}

void BODY::Adopt(std::unique_ptr<PYxBodyPart> part, ENTITY* owner) {
  part->set_owner(owner ? owner : this);
  part->set_partition(partition());
  m_parts.push_back(std::move(part));
}
