#pragma once
// Accepts the node visibility modifiers that resolve (their resolving call
// answering true) to a valid scene path in the document ending at the node.
#include "platform/jp/JPxSceneNode.h"
#include "platform/yk/YKxDesignViewModifierFilter.h"

class YKxSceneDoc;

class QLxDesignViewVisibilityFilter : public YKxDesignViewModifierFilter {
 public:
  QLxDesignViewVisibilityFilter(YKxSceneDoc* document, NHeRef<JPxSceneNode> node)
      : m_document(document), m_node(std::move(node)) {}
  bool Accept(const NHeRef<YKxDesignViewModifier>& modifier) override;
  ~QLxDesignViewVisibilityFilter() override = default;

 private:
  YKxSceneDoc* m_document;
  NHeRef<JPxSceneNode> m_node;
};
