#pragma once
// One placement of the imported bodies: its transform, its own style and
// material (an empty style name: none), and for the bodies of kind 1 and 2 the
// slots they fill in the importer's two output lists: entry k is the index
// that receives the k-th body of that kind under this placement. A plain value.
#include <deque>

#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/mfc/CString.h"
#include "platform/wl/WLxMaterial.h"

class QLxInstanceInfo {
 public:
  HyGeMatrix3d m_transform;
  CString m_styleName;
  WLxMaterial m_material;
  std::deque<int> m_kind1Slots;
  std::deque<int> m_kind2Slots;
};
