#pragma once
// A solid or surface body of a design: a feature-tree node (KNxNode) of its own
// kind, so a body reference never views another node. A body made for a part
// document knows it while the document is open (GetDocument, null after).
// SetDefaultName gives the body the host's default name for a number its
// document hands out (KYxPartDoc::NextBodyNumber): "Solid<number>"; journaled
// "KNxBody::SetDefaultName <number>".
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"

class KYxPartDoc;

class KNxBody : public KNxNode {
 public:
  using KNxNode::KNxNode;
  KNxBody(ULONG nodeId, KYxPartDoc* document);

  KYxPartDoc* GetDocument() const;
  void SetDefaultName(int number);

 private:
  NHeRef<NHeIDed> m_document;
};
