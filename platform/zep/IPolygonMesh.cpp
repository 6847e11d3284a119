/*
 * Gives the base answers for polygon meshes and for the placement, unit and visibility interfaces
 * they inherit. The defaults agree with each other: the counts are zero, so a loop bounded by them
 * does not reach the indexed getters.
 */
#include "platform/zep/IPolygonMesh.h"

namespace ZEP {

ITextureVertexSet::~ITextureVertexSet() = default;

ITransformable::~ITransformable() = default;
// Null stands for the identity, so callers test the pointer before reading a matrix through it.
const Matrix3d* ITransformable::Transform() const { return nullptr; }

IUnit::~IUnit() = default;
IsValueSpecifiedEnum IUnit::LengthUnit(UnitTypeEnum&) const { return kNotSpecified; }
IsValueSpecifiedEnum IUnit::DisplayAngleUnit(UnitTypeEnum&) const { return kNotSpecified; }
IsValueSpecifiedEnum IUnit::DisplayLengthUnit(UnitTypeEnum&) const { return kNotSpecified; }

IVisible::~IVisible() = default;
bool IVisible::IsVisible() const { return true; }

double IPolygonMesh::LinearTolerance() const { return 0.0; }
double IPolygonMesh::AngularTolerance() const { return 0.0; }
double IPolygonMesh::ParamTolerance() const { return 0.0; }
IdSet IPolygonMesh::Styles() const { return {}; }
std::uint32_t IPolygonMesh::VertexCount() const { return 0; }
PolygonVertex IPolygonMesh::VertexAt(std::uint32_t) const { return {}; }
std::uint32_t IPolygonMesh::VertexNormalCount() const { return 0; }
Normal IPolygonMesh::VertexNormalAt(std::uint32_t) const { return {}; }
std::uint32_t IPolygonMesh::VertexTextureSetCount() const { return 0; }
ITextureVertexSet* IPolygonMesh::VertexTextureSetAt(std::uint32_t) const { return nullptr; }
std::uint32_t IPolygonMesh::PolygonCount() const { return 0; }
// The output pointer is not even set to null here, so a caller must check the answer before using
// or deleting the polygon.
IsValueSpecifiedEnum IPolygonMesh::PolygonAt(std::uint32_t, IPolygon*&) const { return kNotSpecified; }
IsValueSpecifiedEnum IPolygonMesh::PolygonStyleAt(std::uint32_t, std::uint32_t&) const { return kNotSpecified; }
IsValueSpecifiedEnum IPolygonMesh::PolygonStyles(IdSetSet&) const { return kNotSpecified; }

}  // namespace ZEP
