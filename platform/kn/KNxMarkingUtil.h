#pragma once
// The marking of kernel edges: an edge marked with a marking style carries it
// as a kernel attribute (one at most; a copied edge keeps it).
//  - set_edge_marking_style(edge, style) marks the edge (an empty style takes
//    the mark off); false for a null edge.
//  - get_edge_marking_style(edge) gives the edge's style; empty for a null or
//    unmarked edge, or once the style is deleted.
#include "platform/kernel/ENTITY.h"
#include "platform/kernel/PYxTopology.h"
#include "platform/kn/KNxMarkingStyle.h"
#include "platform/nhe/NHeRef.h"

class KNxMarkingAttrib : public ATTRIB {
 public:
  explicit KNxMarkingAttrib(NHeRef<KNxMarkingStyle> style) : m_style(std::move(style)) {}
  std::unique_ptr<ATTRIB> Clone() const override { return std::make_unique<KNxMarkingAttrib>(*this); }
  std::string SaveText() const override;
  const NHeRef<KNxMarkingStyle>& style() const { return m_style; }

 private:
  NHeRef<KNxMarkingStyle> m_style;
};

namespace KNxMarkingUtil {
bool set_edge_marking_style(EDGE* edge, const NHeRef<KNxMarkingStyle>& style);
NHeRef<KNxMarkingStyle> get_edge_marking_style(const EDGE* edge);
}  // namespace KNxMarkingUtil
