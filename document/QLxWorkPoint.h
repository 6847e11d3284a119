#pragma once
// A work point read from a foreign file: the common record and its position.
#include "document/QLxWorkFeature.h"
#include "platform/hyge/HyGeVector3d.h"

struct QLxWorkPoint : QLxWorkFeature {
  HyGePoint3d m_position;
};
