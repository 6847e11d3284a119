#pragma once
// A set of texture vertices of a polygon mesh, indexed by the polygons'
// texture-vertex indices. TextureVertexSet2D holds two-dimensional ones
// (MeshTextureVertex2D, a new one at (0, 0)), in the order added.
#include <cstdint>
#include <vector>

namespace ZEP {

struct MeshTextureVertex2D {
  double u = 0.0;
  double v = 0.0;
};

class ITextureVertexSet {
 public:
  virtual ~ITextureVertexSet();
  // 2 for TextureVertexSet2D.
  virtual std::int32_t Dimension() const = 0;
  virtual std::uint32_t VertexCount() const = 0;
};

class TextureVertexSet2D : public ITextureVertexSet {
 public:
  std::int32_t Dimension() const override { return 2; }
  std::uint32_t VertexCount() const override { return static_cast<std::uint32_t>(m_vertices.size()); }

  void Add(const MeshTextureVertex2D& vertex) { m_vertices.push_back(vertex); }
  // Vertex `index`; an index at or past VertexCount() throws std::out_of_range.
  const MeshTextureVertex2D& VertexAt(std::uint32_t index) const { return m_vertices.at(index); }

 private:
  std::vector<MeshTextureVertex2D> m_vertices;
};

}  // namespace ZEP
