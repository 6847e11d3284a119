#pragma once
// A design-data object that lives in a fragment (sketch geometry, work
// geometry, constraints, annotation anchors): a feature-tree node of the
// fragment, with a node id the fragment hands out (0 without a fragment), and
// its object flags, a bit set of the host's (SetFlag sets bits, never clears
// them). It is not listed in the fragment's browser unless someone lists it.
// Made in a stored segment.
#include <cstdint>

#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"

class KNxFragment;

class KNxObject : public KNxNode {
 public:
  explicit KNxObject(NHeRef<KNxFragment> fragment = {});

  void SetFlag(std::uint32_t flag) { m_flags |= flag; }
  bool HasFlag(std::uint32_t flag) const { return (m_flags & flag) == flag; }
  std::uint32_t GetFlags() const { return m_flags; }

 private:
  std::uint32_t m_flags = 0;
};
