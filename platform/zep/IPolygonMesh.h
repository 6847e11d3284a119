#pragma once
// A polygon mesh of the model: vertices, optional vertex normals and texture
// vertex sets, and polygons that index them; styles per mesh or per polygon.
// Every operation has a base answer (no vertices, normals, texture sets or
// polygons; empty style ids; tolerances 0; questions not specified), so a
// mesh overrides only what it has.
//  - VertexAt, VertexNormalAt: past the count, the base answers the origin
//    and the default normal.
//  - VertexTextureSetAt: the set, owned by the mesh; null in the base.
//  - PolygonAt: kSpecified with a new polygon the caller owns and deletes, or
//    kNotSpecified with `polygon` left alone.
//  - PolygonStyleAt, PolygonStyles: kSpecified with the output written, or
//    kNotSpecified with it left alone.
#include <cstdint>

#include "platform/zep/IGeometry.h"
#include "platform/zep/IObjectVisitor.h"
#include "platform/zep/IPolygon.h"
#include "platform/zep/ITextureVertexSet.h"
#include "platform/zep/IdSet.h"
#include "platform/zep/IdSetSet.h"
#include "platform/zep/Normal.h"
#include "platform/zep/PolygonVertex.h"
#include "platform/zep/ValueAnswer.h"

namespace ZEP {

class IPolygonMesh : public IGeometry {
 public:
  void AcceptVisitor(IObjectVisitor& visitor) override { visitor.Visit(this); }

  virtual double LinearTolerance() const;
  virtual double AngularTolerance() const;
  virtual double ParamTolerance() const;
  virtual IdSet Styles() const;

  virtual std::uint32_t VertexCount() const;
  virtual PolygonVertex VertexAt(std::uint32_t index) const;
  virtual std::uint32_t VertexNormalCount() const;
  virtual Normal VertexNormalAt(std::uint32_t index) const;
  virtual std::uint32_t VertexTextureSetCount() const;
  virtual ITextureVertexSet* VertexTextureSetAt(std::uint32_t index) const;

  virtual std::uint32_t PolygonCount() const;
  virtual IsValueSpecifiedEnum PolygonAt(std::uint32_t index, IPolygon*& polygon) const;
  virtual IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t index, std::uint32_t& style) const;
  virtual IsValueSpecifiedEnum PolygonStyles(IdSetSet& styles) const;
};

}  // namespace ZEP
