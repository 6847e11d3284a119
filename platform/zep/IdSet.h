#pragma once
// An ordered list of framework object ids that names a path through the
// translated model: a body, an occurrence inside an assembly, an entity of a
// sketch. The order is the path's order; an empty set names no path.
//
// Add appends always (a path may pass the same id twice);
// AddWithUniquenessCheck appends only an id the set does not hold yet, which
// makes the set usable as an insertion-ordered set of ids (style ids, for
// instance).
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/zep/UTF8String.h"

namespace ZEP {

class IdSet {
 public:
  using const_iterator = std::vector<UTF8String>::const_iterator;

  IdSet() = default;
  IdSet(std::initializer_list<UTF8String> ids) : m_ids(ids) {}

  void Add(const UTF8String& id) { m_ids.push_back(id); }
  // True when the id was appended, false when the set held it already.
  bool AddWithUniquenessCheck(const UTF8String& id);
  bool Contains(const UTF8String& id) const;
  void Clear() { m_ids.clear(); }

  std::size_t Size() const { return m_ids.size(); }
  bool IsEmpty() const { return m_ids.empty(); }
  // The id at `index`; an index at or past Size() throws std::out_of_range.
  const UTF8String& At(std::size_t index) const { return m_ids.at(index); }
  const UTF8String& operator[](std::size_t index) const { return m_ids.at(index); }

  const_iterator begin() const { return m_ids.begin(); }
  const_iterator end() const { return m_ids.end(); }

  friend bool operator==(const IdSet& a, const IdSet& b) { return a.m_ids == b.m_ids; }
  friend auto operator<=>(const IdSet& a, const IdSet& b) { return a.m_ids <=> b.m_ids; }

 private:
  std::vector<UTF8String> m_ids;
};

}  // namespace ZEP
