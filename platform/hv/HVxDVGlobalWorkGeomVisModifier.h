#pragma once
// The global work-geometry visibility modifier of a design view (type 32 or
// 64, as the host made it): the object kinds it covers (a bit set of the
// host's) and the work-feature kind whose default visibility it stands for
// (HVxWorkFeatureVisRequest::GetDefaultVisibility).
#include "platform/yk/YKxDesignViewModifier.h"

class HVxDVGlobalWorkGeomVisModifier : public YKxDesignViewModifier {
 public:
  HVxDVGlobalWorkGeomVisModifier(ULONG type, ULONG objectKind, int workFeatureKind)
      : YKxDesignViewModifier(type), m_objectKind(objectKind), m_workFeatureKind(workFeatureKind) {}

  ULONG GetObjectKind() const { return m_objectKind; }
  int GetWorkFeatureKind() const { return m_workFeatureKind; }

 private:
  ULONG m_objectKind;
  int m_workFeatureKind;
};
