#pragma once
// Accepts the occurrence colour modifiers (node colour ones included) whose
// scene path in the document is valid and ends at the scene node. The path is
// used whatever the modifier's resolving call answers.
#include "platform/jp/JPxSceneNode.h"
#include "platform/yk/YKxDesignViewModifierFilter.h"

class YKxSceneDoc;

class QLxDesignViewColorFilter : public YKxDesignViewModifierFilter {
 public:
  QLxDesignViewColorFilter(YKxSceneDoc* document, NHeRef<JPxSceneNode> node)
      : m_document(document), m_node(std::move(node)) {}
  bool Accept(const NHeRef<YKxDesignViewModifier>& modifier) override;
  ~QLxDesignViewColorFilter() override = default;

 private:
  YKxSceneDoc* m_document;
  NHeRef<JPxSceneNode> m_node;
};
