/*
 * Walks and reverses rings of coedges and takes new parts into a body. Reverse relies on Coedges
 * to end on any ring, closed or not.
 */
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
    // On reaching 32 the whole ring so far goes into the set, since the next lookup already uses
    // it.
    if (ring.size() == kLinearSearch)
      met.insert(ring.begin(), ring.end());
    else if (ring.size() > kLinearSearch)
      met.insert(coedge);
  }
  return ring;
}

void LOOP::Reverse() {
  // The ring is collected first because the loop below overwrites the next links it was walked by.
  std::vector<COEDGE*> ring = Coedges();
  if (ring.empty()) return;
  bool closed = ring.back()->next == first;
  std::size_t count = ring.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A to B to C and back to A becomes A to C to B and back to A; if open, A ends the chain and C
    // becomes first.
    ring[i]->next = i > 0 ? ring[i - 1] : (closed ? ring.back() : nullptr);
    ring[i]->reversed = !ring[i]->reversed;
  }
  if (!closed) first = ring.back();
}

void BODY::Adopt(std::unique_ptr<PYxBodyPart> part, ENTITY* owner) {
  part->set_owner(owner ? owner : this);
  // The partition is copied once, at adoption, so the body must already have its own.
  part->set_partition(partition());
  m_parts.push_back(std::move(part));
}
