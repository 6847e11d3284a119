#pragma once
// The host definition of a work axis that copies another line: its fragment,
// the line copied and the work line it defines, which takes it as its
// definition (KNxGeometry3::GetDefinition) when it is made.
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxLine3.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class KNxLineCopyLine : public NHeIDed {
 public:
  KNxLineCopyLine(const NHeRef<KNxFragment>& fragment, const NHeRef<KNxLine3>& source,
                  const NHeRef<KNxLine3>& workLine)
      : m_fragment(fragment), m_source(source), m_workLine(workLine) {
    if (workLine.HasTarget()) workLine->SetDefinition(NHeRef<NHeIDed>(this));
  }

  NHeRef<KNxFragment> GetFragment() const { return m_fragment; }
  NHeRef<KNxLine3> GetSource() const { return m_source; }
  NHeRef<KNxLine3> GetWorkLine() const { return m_workLine; }

 private:
  NHeRef<KNxFragment> m_fragment;
  NHeRef<KNxLine3> m_source;
  NHeRef<KNxLine3> m_workLine;
};
