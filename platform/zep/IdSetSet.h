#pragma once
// An ordered list of id sets: one IdSet per entry (the style ids of each
// polygon of a mesh, for instance).
#include <cstddef>
#include <vector>

#include "platform/zep/IdSet.h"

namespace ZEP {

class IdSetSet {
 public:
  void Add(const IdSet& ids) { m_sets.push_back(ids); }
  std::size_t Size() const { return m_sets.size(); }
  bool IsEmpty() const { return m_sets.empty(); }
  // The set at `index`; an index at or past Size() throws std::out_of_range.
  const IdSet& At(std::size_t index) const { return m_sets.at(index); }

  friend bool operator==(const IdSetSet&, const IdSetSet&) = default;

 private:
  std::vector<IdSet> m_sets;
};

}  // namespace ZEP
