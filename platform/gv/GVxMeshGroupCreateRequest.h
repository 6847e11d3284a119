#pragma once
// The request that makes a mesh folder of a part: GVxMeshGroupCreateRequest(
// part, name), with VisibleInBrowser(flag) (false until set) before it runs.
// It makes a folder labelled with the name, lists it last on the part (hidden
// from the browser unless visible) and in the part's mesh browser tree, and
// gives it a JPxMeshGroupNode in the scene tag map; GetMeshGroup and
// GetMeshGroupNode give them afterwards (empty before, or when the request
// failed). Journaled "Execute GVxMeshGroupCreateRequest(name=<name>,
// visible=<0|1>)"; fails as "GVxMeshGroupCreateRequest" and without a part;
// "GVxMeshGroupCreateRequest::GroupNode" makes it succeed without a scene node.
#include <string>

#include "platform/jp/JPxMeshGroupNode.h"
#include "platform/kn/KNxMeshFolder.h"
#include "platform/kn/KNxPart.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxChangeRequest.h"

class GVxMeshGroupCreateRequest : public YKxChangeRequest {
 public:
  GVxMeshGroupCreateRequest(const NHeRef<KNxPart>& part, std::wstring name) : m_part(part), m_name(std::move(name)) {}
  const char* GetRequestName() const override { return "GVxMeshGroupCreateRequest"; }
  std::string GetJournalText() const override;

  void VisibleInBrowser(bool visible) { m_visible = visible; }
  NHeRef<KNxMeshFolder> GetMeshGroup() const { return m_folder; }
  NHeRef<JPxMeshGroupNode> GetMeshGroupNode() const { return m_node; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  NHeRef<KNxPart> m_part;
  std::wstring m_name;
  bool m_visible = false;
  NHeRef<KNxMeshFolder> m_folder;
  NHeRef<JPxMeshGroupNode> m_node;
};
