#pragma once
// The node colour modifier of a design view (type 3): an occurrence colour
// modifier for one node of the occurrence.
#include "platform/hv/HVxDVOccColorModifier.h"
#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxOccurrencePath.h"

class HVxDVNodeColorModifier : public HVxDVOccColorModifier {
 public:
  static constexpr ULONG kType = 3;

  HVxDVNodeColorModifier(NHeRef<KNxNode> node, const KNxOccurrencePath& path)
      : HVxDVOccColorModifier(kType, path.MakePassiveOccPath()), m_node(std::move(node)), m_occurrence(path) {}

  NHeRef<KNxNode> GetNode() const { return m_node; }
  const KNxOccurrencePath& GetOccurrencePath() const { return m_occurrence; }

 private:
  NHeRef<KNxNode> m_node;
  KNxOccurrencePath m_occurrence;
};
