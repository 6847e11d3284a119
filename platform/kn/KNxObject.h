#pragma once
// A design-data object that lives in a fragment (sketch geometry, constraints,
// annotation anchors): its fragment and its object flags, a bit set of the
// host's (SetFlag sets bits, never clears them). Made in a stored segment.
#include <cstdint>
#include <utility>

#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class KNxFragment;

class KNxObject : public NHeIDed {
 public:
  explicit KNxObject(NHeRef<KNxFragment> fragment = {}) : m_fragment(std::move(fragment)) {}

  NHeRef<KNxFragment> GetFragment() const { return m_fragment; }
  void SetFlag(std::uint32_t flag) { m_flags |= flag; }
  std::uint32_t GetFlags() const { return m_flags; }

 private:
  NHeRef<KNxFragment> m_fragment;
  std::uint32_t m_flags = 0;
};
