#pragma once
// A body that holds several bodies of a part (a multi-body): the node ids of
// the wrappers of the bodies it holds, in order.
#include <vector>

#include "platform/kn/KNxBody.h"

class KNxMultiBody : public KNxBody {
 public:
  using KNxBody::KNxBody;

  const std::vector<ULONG>& GetWrapperNodeIds() const { return m_wrapperIds; }
  void AddWrapperNodeId(ULONG nodeId) { m_wrapperIds.push_back(nodeId); }

 private:
  std::vector<ULONG> m_wrapperIds;
};
