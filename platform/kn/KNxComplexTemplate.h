#pragma once
// A design-data object with a fragment of its own (a component). The fragment
// is made in the object's segment on first query, contained by the object, and
// belongs to that segment.
#include "platform/kn/KNxFragment.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeSegment.h"

class KNxComplexTemplate : public NHeIDed {
 public:
  KNxFragment* GetFragment() {
    if (!m_fragment && GetSegment()) m_fragment = GetSegment()->Create<KNxFragment>(NHeRef<NHeIDed>(this));
    return m_fragment;
  }

 private:
  KNxFragment* m_fragment = nullptr;
};
