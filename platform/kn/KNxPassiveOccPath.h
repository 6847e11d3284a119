#pragma once
// An occurrence named by keys: the node ids of the instances from the top of
// the assembly down. It outlives the instances it names; an empty path is the
// document's own top level. A plain value, compared and ordered by its keys.
#include <compare>
#include <vector>

#include "platform/win/WinTypes.h"

class KNxPassiveOccPath {
 public:
  KNxPassiveOccPath() = default;
  explicit KNxPassiveOccPath(std::vector<ULONG> keys) : m_keys(std::move(keys)) {}

  bool IsEmpty() const { return m_keys.empty(); }
  const std::vector<ULONG>& GetKeys() const { return m_keys; }

  friend bool operator==(const KNxPassiveOccPath&, const KNxPassiveOccPath&) = default;
  friend auto operator<=>(const KNxPassiveOccPath&, const KNxPassiveOccPath&) = default;

 private:
  std::vector<ULONG> m_keys;
};
