#pragma once
// The host definition of a work point that copies another point: its fragment,
// the point copied and the work point it defines, which takes it as its
// definition (KNxGeometry3::GetDefinition) when it is made.
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxPoint3.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class KNxPointCopyPoint : public NHeIDed {
 public:
  KNxPointCopyPoint(const NHeRef<KNxFragment>& fragment, const NHeRef<KNxPoint3>& source,
                    const NHeRef<KNxPoint3>& workPoint)
      : m_fragment(fragment), m_source(source), m_workPoint(workPoint) {
    if (workPoint.HasTarget()) workPoint->SetDefinition(NHeRef<NHeIDed>(this));
  }

  NHeRef<KNxFragment> GetFragment() const { return m_fragment; }
  NHeRef<KNxPoint3> GetSource() const { return m_source; }
  NHeRef<KNxPoint3> GetWorkPoint() const { return m_workPoint; }

 private:
  NHeRef<KNxFragment> m_fragment;
  NHeRef<KNxPoint3> m_source;
  NHeRef<KNxPoint3> m_workPoint;
};
