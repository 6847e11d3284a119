#pragma once
// A design-data component: the part or assembly that a document holds
// (YKxSceneDoc::GetComponent). Its features live in its fragment
// (KNxComplexTemplate::GetFragment). Its naming operation names a node of its
// browser tree in a mode of the host's; journaled "KNxComponent::SetNodeName
// <mode> <name>". A non-empty name becomes the node's name; an empty one leaves
// it to the host. Fails (false) as "KNxComponent::SetNodeName".
#include <string>

#include "platform/kn/KNxComplexTemplate.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"

class KNxComponent : public KNxComplexTemplate {
 public:
  KNxComponent() = default;

  bool SetNodeName(const NHeRef<KNxNode>& node, int mode, const std::wstring& name);
};
