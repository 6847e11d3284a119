#pragma once
// A solid or surface body of a design: a feature-tree node (KNxNode) of its own
// kind, so a body reference never views another node. A body made for a part
// document knows it while the document is open (GetDocument, null after).
// SetDefaultName gives the body the host's default name for a number its
// document hands out (KYxPartDoc::NextBodyNumber): "Solid<number>"; journaled
// "KNxBody::SetDefaultName <number>".
// A body holds its kernel body (owned by a partition) and its information
// attributes (KNxBodyInfoAttr::Create attaches them), in order, and the host's
// kind value of the body (0 until set; the values are the host's).
#include <vector>

#include "platform/kernel/PYxTypes.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"

class KNxBodyInfoAttr;
class KYxPartDoc;

class KNxBody : public KNxNode {
 public:
  using KNxNode::KNxNode;
  KNxBody(ULONG nodeId, KYxPartDoc* document);

  KYxPartDoc* GetDocument() const;
  void SetDefaultName(int number);

  PYxBODY GetKernelBody() const { return m_kernelBody; }
  void SetKernelBody(const PYxBODY& body) { m_kernelBody = body; }
  const std::vector<NHeRef<KNxBodyInfoAttr>>& GetBodyInfoAttrs() const { return m_infoAttrs; }
  void AddBodyInfoAttr(const NHeRef<KNxBodyInfoAttr>& attribute) { m_infoAttrs.push_back(attribute); }
  int GetBodyKind() const { return m_kind; }
  void SetBodyKind(int kind) { m_kind = kind; }

 private:
  NHeRef<NHeIDed> m_document;
  PYxBODY m_kernelBody;
  std::vector<NHeRef<KNxBodyInfoAttr>> m_infoAttrs;
  int m_kind = 0;
};
