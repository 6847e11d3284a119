#pragma once
// The design-data part of a part document (KYxPartDoc::GetPart): the key under
// which the import-file-object helper gathers what was imported into it.
// It lists its design bodies in order (AddBody; it owns none of them) and
// knows its explicit environment's instance node (empty until one is made).
// Its stop node is the browser node the user rolled the features back to
// (empty: none); what lies below it is not computed.
#include <vector>

#include "platform/kn/KNxComponent.h"
#include "platform/nhe/NHeRef.h"

class KNxBody;
class KNxEEInstanceNode;

class KNxPart : public KNxComponent {
 public:
  KNxPart() = default;

  const std::vector<NHeRef<KNxBody>>& GetBodies() const { return m_bodies; }
  void AddBody(const NHeRef<KNxBody>& body) { m_bodies.push_back(body); }
  const NHeRef<KNxEEInstanceNode>& GetEEInstanceNode() const { return m_eeInstanceNode; }
  void SetEEInstanceNode(const NHeRef<KNxEEInstanceNode>& node) { m_eeInstanceNode = node; }

 private:
  std::vector<NHeRef<KNxBody>> m_bodies;
  NHeRef<KNxEEInstanceNode> m_eeInstanceNode;

 public:
  NHeRef<KNxNode> GetStopNode() const { return m_stopNode; }
  void SetStopNode(const NHeRef<KNxNode>& node) { m_stopNode = node; }

 private:
  NHeRef<KNxNode> m_stopNode;
};
