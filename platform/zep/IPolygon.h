#pragma once
// One polygon of a polygon mesh: its corners as indices into the mesh's
// vertices and, when the mesh gives them, into its normals and its texture
// vertices. The lists hold VertexCount() entries each; a list the polygon has
// not been given answers null. Whoever receives a polygon from
// IPolygonMesh::PolygonAt owns it and deletes it.
#include <cstdint>

namespace ZEP {

class IPolygon {
 public:
  virtual ~IPolygon();

  virtual std::int32_t VertexCount() const = 0;
  virtual const std::uint32_t* VertexIndices() const = 0;
  virtual const std::uint32_t* NormalIndices() const = 0;
  virtual const std::uint32_t* TextureVertexIndices() const = 0;

  // Corner `corner` (below VertexCount) of each list; a corner outside the
  // polygon changes nothing. Setting a normal or texture index gives the
  // polygon that list (its other corners 0).
  virtual void SetVertexIndex(std::int32_t corner, std::uint32_t index) = 0;
  virtual void SetNormalIndex(std::int32_t corner, std::uint32_t index) = 0;
  virtual void SetTextureVertexIndex(std::int32_t corner, std::uint32_t index) = 0;
};

}  // namespace ZEP
