#pragma once
// The host definition of a work plane through a point and normal to a line:
// its fragment, the point, the line, the work plane it defines (which takes it
// as its definition, KNxGeometry3::GetDefinition, when it is made) and a
// value of the host's.
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxLine3.h"
#include "platform/kn/KNxPlane.h"
#include "platform/kn/KNxPoint3.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class KNxPointLineNormalPlane : public NHeIDed {
 public:
  KNxPointLineNormalPlane(const NHeRef<KNxFragment>& fragment, const NHeRef<KNxPoint3>& point,
                          const NHeRef<KNxLine3>& line, const NHeRef<KNxPlane>& workPlane, int option)
      : m_fragment(fragment), m_point(point), m_line(line), m_workPlane(workPlane), m_option(option) {
    if (workPlane.HasTarget()) workPlane->SetDefinition(NHeRef<NHeIDed>(this));
  }

  NHeRef<KNxFragment> GetFragment() const { return m_fragment; }
  NHeRef<KNxPoint3> GetPoint() const { return m_point; }
  NHeRef<KNxLine3> GetLine() const { return m_line; }
  NHeRef<KNxPlane> GetWorkPlane() const { return m_workPlane; }
  int GetOption() const { return m_option; }

 private:
  NHeRef<KNxFragment> m_fragment;
  NHeRef<KNxPoint3> m_point;
  NHeRef<KNxLine3> m_line;
  NHeRef<KNxPlane> m_workPlane;
  int m_option;
};
