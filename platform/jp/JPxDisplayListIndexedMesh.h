#pragma once
// A display-list item drawing an indexed triangle mesh: coordinates and normals
// with their index sets (JPxMeshSets.h), a style and a normal binding. The
// style and binding values are the host's, kept as given; the sets are
// referred to, not owned (they live in the list's segment).
#include "platform/jp/JPxDisplayListItem.h"
#include "platform/jp/JPxMeshSets.h"
#include "platform/nhe/NHeRef.h"

class JPxDisplayListIndexedMesh : public JPxDisplayListItem {
 public:
  using JPxDisplayListItem::JPxDisplayListItem;

  void SetStyle(int style) { m_style = style; }
  int GetStyle() const { return m_style; }
  void SetNormalBinding(int binding) { m_normalBinding = binding; }
  int GetNormalBinding() const { return m_normalBinding; }

  void SetCoordinateSet(JPxCoordinateSet* set) { m_coordinates = NHeRef<JPxCoordinateSet>(set); }
  void SetCoordinateIndexSet(JPxIndexSet* set) { m_coordinateIndices = NHeRef<JPxIndexSet>(set); }
  void SetNormalSet(JPxNormalSet* set) { m_normals = NHeRef<JPxNormalSet>(set); }
  void SetNormalIndexSet(JPxIndexSet* set) { m_normalIndices = NHeRef<JPxIndexSet>(set); }
  const NHeRef<JPxCoordinateSet>& GetCoordinateSet() const { return m_coordinates; }
  const NHeRef<JPxIndexSet>& GetCoordinateIndexSet() const { return m_coordinateIndices; }
  const NHeRef<JPxNormalSet>& GetNormalSet() const { return m_normals; }
  const NHeRef<JPxIndexSet>& GetNormalIndexSet() const { return m_normalIndices; }

 private:
  int m_style = 0;
  int m_normalBinding = 0;
  NHeRef<JPxCoordinateSet> m_coordinates;
  NHeRef<JPxIndexSet> m_coordinateIndices;
  NHeRef<JPxNormalSet> m_normals;
  NHeRef<JPxIndexSet> m_normalIndices;
};
