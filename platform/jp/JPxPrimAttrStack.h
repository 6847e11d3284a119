#pragma once
// The primitive-attribute stack of a display-list item. It refers to its
// attributes (they live in the item's segment); a newer attribute stands above
// the older ones and nothing is ever taken off.
//   stack->Push(segment->Create<JPxColorMaterialPrimAttr>(colour, 1));
//   NHeRef<JPxPrimAttr> found = stack->Find(JPxPrimAttr::kColorMaterialKind);
#include <vector>

#include "platform/jp/JPxPrimAttr.h"
#include "platform/nhe/NHeRef.h"

class JPxPrimAttrStack {
 public:
  void Push(JPxPrimAttr* attribute) {
    if (attribute) m_attributes.emplace_back(attribute);
  }
  // The newest live attribute of the kind; empty when none.
  NHeRef<JPxPrimAttr> Find(int kind) const {
    for (auto it = m_attributes.rbegin(); it != m_attributes.rend(); ++it)
      if (it->HasTarget() && (*it)->GetKind() == kind) return *it;
    return {};
  }
  const std::vector<NHeRef<JPxPrimAttr>>& GetAttributes() const { return m_attributes; }

 private:
  std::vector<NHeRef<JPxPrimAttr>> m_attributes;  // oldest first
};
