#pragma once
// Accepts the global visibility modifiers (type 32 or 64) that cover the scene
// node: a work-geometry one whose object kind the node matches
// (QLxDesignViewUtils::IsNodeOfObjectKind), never over a welding symbol with a
// weld behind it; a welding-symbol one over a welding symbol. Without a node
// every such modifier is accepted.
#include "platform/jp/JPxSceneNode.h"
#include "platform/yk/YKxDesignViewModifierFilter.h"

class YKxSceneDoc;

class QLxGlobalViewVisibilityFilter : public YKxDesignViewModifierFilter {
 public:
  QLxGlobalViewVisibilityFilter(YKxSceneDoc* document, NHeRef<JPxSceneNode> node)
      : m_document(document), m_node(std::move(node)) {}
  bool Accept(const NHeRef<YKxDesignViewModifier>& modifier) override;
  ~QLxGlobalViewVisibilityFilter() override = default;

 private:
  YKxSceneDoc* m_document;
  NHeRef<JPxSceneNode> m_node;
};
