#pragma once
// The data sets an indexed mesh draws from: coordinates, normals and index
// lists. Each is a stored object made in the display list's segment and
// referred to by the mesh (JPxDisplayListIndexedMesh).
#include <cstdint>
#include <vector>

#include "platform/nhe/NHeIDed.h"
#include "platform/wl/WLxPoint3f.h"

class JPxCoordinateSet : public NHeIDed {
 public:
  void Add(const WLxPoint3f& point) { m_points.push_back(point); }
  const std::vector<WLxPoint3f>& GetPoints() const { return m_points; }

 private:
  std::vector<WLxPoint3f> m_points;
};

class JPxNormalSet : public NHeIDed {
 public:
  template <class List>
  void Set(const List& normals) {
    m_normals.assign(normals.begin(), normals.end());
  }
  const std::vector<WLxVector3f>& GetNormals() const { return m_normals; }

 private:
  std::vector<WLxVector3f> m_normals;
};

class JPxIndexSet : public NHeIDed {
 public:
  template <class List>
  void Set(const List& indices) {
    m_indices.assign(indices.begin(), indices.end());
  }
  const std::vector<std::uint32_t>& GetIndices() const { return m_indices; }

 private:
  std::vector<std::uint32_t> m_indices;
};
