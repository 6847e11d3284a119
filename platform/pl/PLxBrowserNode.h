#pragma once
// The browser entry of a design node listed in its fragment's browser tree
// (PLxDocManager::GetBrowserNode). Its label is the node's name, whatever the
// context; empty once the node is gone.
#include <string>
#include <utility>

#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"
#include "platform/pl/PLxContext.h"
#include "platform/pl/PLxEntry.h"

class PLxBrowserNode : public PLxEntry {
 public:
  explicit PLxBrowserNode(NHeRef<KNxNode> node) : m_node(std::move(node)) {}

  const NHeRef<KNxNode>& GetNode() const { return m_node; }
  std::wstring GetLabel(const PLxContext& /*context*/) const {
    return m_node.HasTarget() ? m_node->GetName() : std::wstring();
  }

 private:
  NHeRef<KNxNode> m_node;
};
