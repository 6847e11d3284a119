#pragma once
// The host's request that renames a design node as the user's rename does:
// the node takes the name (KNxNode::SetNodeName inside the host's rename
// permission). A node that is gone fails with HVX_E_NO_DESIGN_NODE, a name the
// node refuses with HVX_E_RENAME_REFUSED. Journaled
// "Execute HVxRenameDesignNodeRequest(name=<name>)"; fails as
// "HVxRenameDesignNodeRequest".
#include <string>

#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/YKxChangeRequest.h"

inline constexpr DWORD HVX_E_NO_DESIGN_NODE = 0xE0610102;
inline constexpr DWORD HVX_E_RENAME_REFUSED = 0xE0610103;

class HVxRenameDesignNodeRequest : public YKxChangeRequest {
 public:
  HVxRenameDesignNodeRequest(const NHeRef<KNxNode>& node, std::wstring name) : m_node(node), m_name(std::move(name)) {}
  const char* GetRequestName() const override { return "HVxRenameDesignNodeRequest"; }
  std::string GetJournalText() const override;

  const NHeRef<KNxNode>& GetNode() const { return m_node; }
  const std::wstring& GetName() const { return m_name; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  NHeRef<KNxNode> m_node;
  std::wstring m_name;
};
