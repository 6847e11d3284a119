#pragma once
// The host objects the work-feature import made, by the framework id of their
// records: work points, work planes, work axes and coordinate systems. An id
// met again keeps its first entry. Owned by the caller of the import.
#include <map>

#include "platform/kn/KNxLine3.h"
#include "platform/kn/KNxPlane.h"
#include "platform/kn/KNxPoint3.h"
#include "platform/kn/KNxUCS.h"
#include "platform/nhe/NHeRef.h"
#include "platform/zep/UTF8String.h"

struct WorkFeaturesEntities {
  std::map<ZEP::UTF8String, NHeRef<KNxPoint3>> m_workPoints;
  std::map<ZEP::UTF8String, NHeRef<KNxPlane>> m_workPlanes;
  std::map<ZEP::UTF8String, NHeRef<KNxLine3>> m_workAxes;
  std::map<ZEP::UTF8String, NHeRef<KNxUCS>> m_coordinateSystems;
};
