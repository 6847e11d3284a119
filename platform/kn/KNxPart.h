#pragma once
// The design-data part of a part document (KYxPartDoc::GetPart): the key under
// which the import-file-object helper gathers what was imported into it.
// It lists its design bodies in order (AddBody; it owns none of them) and
// knows its explicit environment's instance node (empty until one is made).
// Its solid bodies are its bodies of kind 0, in order; its box query is the
// box around its bodies' kernel bodies (pyx::get_entity_box; the four flags
// are the host's).
// Its stop node is the browser node the user rolled the features back to
// (empty: none); what lies below it is not computed.
#include <vector>

#include "platform/hyge/HyGeBox3d.h"
#include "platform/kn/KNxBody.h"
#include "platform/kernel/PYxEntityBox.h"

#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxFragment.h"
#include "platform/nhe/NHeRef.h"

class KNxBody;
class KNxEEInstanceNode;
class KNxMeshFolder;

class KNxPart : public KNxComponent {
 public:
  KNxPart() = default;

  const std::vector<NHeRef<KNxBody>>& GetBodies() const { return m_bodies; }
  void AddBody(const NHeRef<KNxBody>& body) { m_bodies.push_back(body); }
  const NHeRef<KNxEEInstanceNode>& GetEEInstanceNode() const { return m_eeInstanceNode; }
  void SetEEInstanceNode(const NHeRef<KNxEEInstanceNode>& node) { m_eeInstanceNode = node; }

  // Mesh folders, in the order they were made (GVxMeshGroupCreateRequest).
  const std::vector<NHeRef<KNxMeshFolder>>& GetMeshFolders() const { return m_meshFolders; }
  void AddMeshFolder(const NHeRef<KNxMeshFolder>& folder) { m_meshFolders.push_back(folder); }
  // The browser tree mesh folders and features are listed in: its container
  // is the part; made in the part's segment on the first ask.
  KNxFragment* GetMeshBrowserFragment() {
    if (!m_meshFragment.HasTarget() && GetSegment())
      m_meshFragment = GetSegment()->Create<KNxFragment>(NHeRef<NHeIDed>(this));
    return m_meshFragment.GetTarget();
  }

 private:
  std::vector<NHeRef<KNxBody>> m_bodies;
  NHeRef<KNxEEInstanceNode> m_eeInstanceNode;
  std::vector<NHeRef<KNxMeshFolder>> m_meshFolders;
  NHeRef<KNxFragment> m_meshFragment;

 public:
  NHeRef<KNxNode> GetStopNode() const { return m_stopNode; }
  void SetStopNode(const NHeRef<KNxNode>& node) { m_stopNode = node; }

 private:
  NHeRef<KNxNode> m_stopNode;

 public:
  std::vector<NHeRef<KNxBody>> GetSolidBodies() const {
    std::vector<NHeRef<KNxBody>> solids;
    for (const NHeRef<KNxBody>& body : m_bodies)
      if (body.HasTarget() && body->GetBodyKind() == 0) solids.push_back(body);
    return solids;
  }
  HyGeBox3d GetBox(bool, bool, bool, bool) const {
    HyGeBox3d box;
    for (const NHeRef<KNxBody>& body : m_bodies)
      if (body.HasTarget()) box.addBox(pyx::get_entity_box(body->GetKernelBody()));
    return box;
  }
};
