#pragma once
// A work axis read from a foreign file: the common record and its axis.
#include "document/QLxWorkFeature.h"
#include "platform/hyge/HyGeLineSeg3d.h"

struct QLxWorkAxis : QLxWorkFeature {
  HyGeLineSeg3d m_axis{HyGePoint3d(), HyGePoint3d(0.0, 0.0, 1.0)};
};
