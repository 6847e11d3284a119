#pragma once
// The node visibility modifier of a design view (type 4): whether one node of
// an occurrence is shown in the view (SetVisibilityInView; shown until told).
#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxOccurrencePath.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignViewModifier.h"

class HVxDVNodeVisibilityModifier : public YKxDesignViewModifier {
 public:
  static constexpr ULONG kType = 4;

  HVxDVNodeVisibilityModifier(NHeRef<KNxNode> node, KNxOccurrencePath path)
      : YKxDesignViewModifier(kType), m_node(std::move(node)), m_occurrence(std::move(path)) {}

  NHeRef<KNxNode> GetNode() const { return m_node; }
  const KNxOccurrencePath& GetOccurrencePath() const { return m_occurrence; }
  void SetVisibilityInView(bool visible) { m_visible = visible; }
  bool IsVisible() const { return m_visible; }

 private:
  NHeRef<KNxNode> m_node;
  KNxOccurrencePath m_occurrence;
  bool m_visible = true;
};
