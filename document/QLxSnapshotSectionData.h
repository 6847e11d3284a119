#pragma once
// The section state of a snapshot's design view: whether it was read, the two
// section planes, the slicing mode as the host reports it and the material of
// the cut faces. A plain value; invalid until read.
#include "platform/hyge/HyGePlane.h"
#include "platform/win/WinTypes.h"
#include "platform/wl/WLxMaterial.h"

struct QLxSnapshotSectionData {
  bool valid = false;
  HyGePlane plane1;
  HyGePlane plane2;
  LONG slicingMode = 0;
  WLxMaterial material;
};
