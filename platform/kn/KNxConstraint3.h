#pragma once
// A geometric constraint of a 3D sketch: an object of a fragment over the
// geometries it constrains, in order. The kinds derive from it
// (KNxCoincident3, KNxConcentric3).
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/kn/KNxGeometry3.h"
#include "platform/kn/KNxObject.h"

class KNxConstraint3 : public KNxObject {
 public:
  KNxConstraint3(NHeRef<KNxFragment> fragment, std::vector<NHeRef<KNxGeometry3>> geometries)
      : KNxObject(std::move(fragment)), m_geometries(std::move(geometries)) {}

  std::size_t GetNumGeometries() const { return m_geometries.size(); }
  // The geometry at the index; empty past the end.
  NHeRef<KNxGeometry3> GetGeometry(std::size_t index) const {
    return index < m_geometries.size() ? m_geometries[index] : NHeRef<KNxGeometry3>();
  }

 private:
  std::vector<NHeRef<KNxGeometry3>> m_geometries;
};
