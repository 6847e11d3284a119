#pragma once
// A user coordinate system read from a foreign file: the common record, its
// origin and its x and y directions.
#include "document/QLxWorkFeature.h"
#include "platform/hyge/HyGeVector3d.h"

struct QLxUCS : QLxWorkFeature {
  HyGePoint3d m_origin;
  HyGeVector3d m_xDirection{1.0, 0.0, 0.0};
  HyGeVector3d m_yDirection{0.0, 1.0, 0.0};
};
