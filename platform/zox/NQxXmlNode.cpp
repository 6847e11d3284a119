#include "platform/zox/NQxXmlNode.h"

#include <algorithm>
#include <utility>
#include <vector>

NQxXmlNode::NQxXmlNode(const NQxXmlNode& other) : name(other.name), attributes(other.attributes) {
  // Each child node is made with its name and attributes when its parent's
  // content is copied; its own content waits in the list.
  std::vector<std::pair<const NQxXmlNode*, NQxXmlNode*>> pending{{&other, this}};
  while (!pending.empty()) {
    auto [from, to] = pending.back();
    pending.pop_back();
    to->content.reserve(from->content.size());
    for (const Item& item : from->content) {
      if (!item.element) {
        to->content.push_back(item);
        continue;
      }
      const NQxXmlNode& child = NQxXmlNodeOf(*item.element);
      auto copy = NQxXmlNewHandle();
      NQxXmlNode& target = NQxXmlNodeOf(*copy);
      target.name = child.name;
      target.attributes = child.attributes;
      to->content.emplace_back(std::move(copy));
      pending.emplace_back(&child, &target);
    }
  }
}

NQxXmlNode& NQxXmlNode::operator=(const NQxXmlNode& other) {
  if (this != &other) *this = NQxXmlNode(other);
  return *this;
}

NQxXmlNode::~NQxXmlNode() {
  // Child nodes that no other handle holds are emptied here before they go, so
  // that each one's own destruction finds no child left to destroy.
  std::vector<std::shared_ptr<NQxXmlNode>> pending;
  const auto takeChildren = [&pending](Content& items) {
    bool roomMade = false;  // for all of one node's children at once
    for (Item& item : items) {
      if (!item.element) continue;
      std::shared_ptr<NQxXmlNode> child = NQxXmlNodeRelease(*item.element);
      if (!child || child.use_count() != 1) continue;
      if (!roomMade && pending.capacity() - pending.size() < items.size())
        pending.reserve(std::max(pending.size() + items.size(), 2 * pending.capacity()));
      roomMade = true;
      pending.push_back(std::move(child));
    }
  };
  takeChildren(content);
  while (!pending.empty()) {
    std::shared_ptr<NQxXmlNode> node = std::move(pending.back());
    pending.pop_back();
    takeChildren(node->content);
  }
}
