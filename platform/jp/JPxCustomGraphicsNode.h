#pragma once
// The scene node under which a client feature keeps its custom graphics: it
// carries the client's id and holds the feature's group nodes as children.
// Made in the feature's scene-node segment; children are referred to, not owned.
// SetNodeFlag is the host's node-flag call (its values are the host's); each call
// is kept in order (GetNodeFlagCalls).
#include <utility>
#include <vector>

#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeRef.h"

class JPxCustomGraphicsNode : public JPxSceneNode {
 public:
  JPxCustomGraphicsNode() : JPxSceneNode(0) {}

  void SetClientID(int id) { m_clientId = id; }
  int GetClientID() const { return m_clientId; }
  void AddChild(JPxSceneNode* child) {
    if (child) m_children.emplace_back(child);
  }
  const std::vector<NHeRef<JPxSceneNode>>& GetChildren() const { return m_children; }
  void SetNodeFlag(bool on, int flag) { m_flagCalls.emplace_back(on, flag); }
  const std::vector<std::pair<bool, int>>& GetNodeFlagCalls() const { return m_flagCalls; }

 private:
  int m_clientId = 0;
  std::vector<NHeRef<JPxSceneNode>> m_children;
  std::vector<std::pair<bool, int>> m_flagCalls;
};
