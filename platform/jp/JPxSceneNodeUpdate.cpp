/*
 * Counts and journals display refreshes, and makes a node's attribute stack on demand.
 */
#include <string>

#include "platform/jp/JPxSceneNode.h"
#include "platform/standin/Controls.h"

JPxSceneNode::~JPxSceneNode() = default;

void JPxSceneNode::Update(int first, int second) {
  ++m_updates;
  standin::detail::Record("JPxSceneNode::Update " + std::to_string(m_nodeId) + " " + std::to_string(first) +
                          " " + std::to_string(second));
}

JPxAttributeStack* JPxSceneNode::GetAttributeStack(bool create) {
  // An existing stack is never replaced, so pointers handed out earlier hold for the node's life.
  if (!m_attributes && create) m_attributes = std::make_unique<JPxAttributeStack>();
  return m_attributes.get();
}
