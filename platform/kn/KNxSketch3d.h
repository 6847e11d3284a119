#pragma once
// A 3D sketch of a part's feature tree (a node of its own kind): its
// geometries and its constraints, each in the order added (it owns none; they
// live in their segment). The constraint query answers, in order, the
// constraints of a kind (the class or one deriving from it) that constrain a
// geometry; it looks only at that geometry's constraints.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/kn/KNxConstraint3.h"
#include "platform/kn/KNxGeometries.h"
#include "platform/kn/KNxNode.h"

class KNxSketch3d : public KNxNode {
 public:
  using KNxNode::KNxNode;

  const KNxGeometries& GetGeometries() const { return m_geometries; }
  void AddGeometry(const NHeRef<KNxGeometry>& geometry) {
    if (geometry.HasTarget()) m_geometries.push_back(geometry);
  }
  const std::vector<NHeRef<KNxConstraint3>>& GetConstraints() const { return m_constraints; }
  void AddConstraint(const NHeRef<KNxConstraint3>& constraint) {
    if (!constraint.HasTarget()) return;
    m_constraints.push_back(constraint);
    for (std::size_t i = 0; i < constraint->GetNumGeometries(); ++i)
      if (NHeRef<KNxGeometry3> geometry = constraint->GetGeometry(i); geometry.HasTarget())
        m_byGeometry[geometry.GetSerial()].push_back(constraint);
  }
  template <class Kind>
  std::vector<NHeRef<KNxConstraint3>> GetConstraintsOf(const NHeRef<KNxGeometry3>& geometry) const {
    std::vector<NHeRef<KNxConstraint3>> found;
    auto it = geometry.HasTarget() ? m_byGeometry.find(geometry.GetSerial()) : m_byGeometry.end();
    if (it == m_byGeometry.end()) return found;
    for (const NHeRef<KNxConstraint3>& constraint : it->second)
      if (dynamic_cast<const Kind*>(constraint.GetTarget())) found.push_back(constraint);
    return found;
  }

 private:
  KNxGeometries m_geometries;
  std::vector<NHeRef<KNxConstraint3>> m_constraints;
  std::unordered_map<std::uint64_t, std::vector<NHeRef<KNxConstraint3>>> m_byGeometry;
};
