/*
 * Keeps an edge's marking style as an attribute on the edge, replaced as a whole on each change.
 */
#include "platform/kn/KNxMarkingUtil.h"

#include "platform/kernel/PYxSaveText.h"
#include "platform/standin/Controls.h"

std::string KNxMarkingAttrib::SaveText() const {
  // A deleted style is saved as an empty quoted name.
  return "marking " + pyx::detail::Quote(m_style.HasTarget() ? standin::detail::Narrow(m_style->GetName()) : "");
}

namespace KNxMarkingUtil {

bool set_edge_marking_style(EDGE* edge, const NHeRef<KNxMarkingStyle>& style) {
  if (!edge) return false;
  // Clearing first keeps the edge at one mark, and is all that an empty style needs.
  edge->remove_attributes<KNxMarkingAttrib>();
  if (style.HasTarget()) edge->add_attribute(std::make_unique<KNxMarkingAttrib>(style));
  return true;
}

NHeRef<KNxMarkingStyle> get_edge_marking_style(const EDGE* edge) {
  if (!edge) return {};
  const std::vector<KNxMarkingAttrib*> marks = edge->attributes_of<KNxMarkingAttrib>();
  return marks.empty() ? NHeRef<KNxMarkingStyle>() : marks.front()->style();
}

}  // namespace KNxMarkingUtil
