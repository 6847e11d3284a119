#pragma once
// A work plane read from a foreign file: the common record, its plane and the
// lower-left and upper-right corners of the box it is displayed with.
#include "document/QLxWorkFeature.h"
#include "platform/hyge/HyGePlane.h"
#include "platform/hyge/HyGeVector3d.h"

struct QLxWorkPlane : QLxWorkFeature {
  HyGePlane m_plane;
  HyGePoint3d m_lowerLeft;
  HyGePoint3d m_upperRight;
};
