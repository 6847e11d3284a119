// Transient geometry: points, unit vectors, vectors and matrices.
#include <algorithm>

#include "document/QLxVarnholtAPIUtils.h"

namespace QLxVarnholtAPIUtils {

// The document only serves to find the application, so once that is cached the geometry factory is
// available for an empty document too.
TransientGeometryPtr GetTransientGeometry(const DocumentPtr& document) {
  ApplicationPtr application = GetApiApp(document);
  if (!application) return {};
  TransientGeometryPtr geometry;
  if (FAILED(application->get_TransientGeometry(&geometry))) return {};
  return geometry;
}

TransientGeometryPtr GetTransientGeometry(YKxSceneDoc* document) { return GetTransientGeometry(GetApiDoc(document)); }

bool CreatePoint(PointPtr& out, const HyGePoint3d& point, const TransientGeometryPtr& geometry) {
  if (!geometry) return false;
  // The old reference is released first because the call writes straight into the raw pointer
  // behind out, which would lose it. As a result out is empty after a failed creation, but
  // unchanged when there is no geometry factory.
  out.Release();
  return SUCCEEDED(geometry->CreatePoint(point.x, point.y, point.z, &out)) && out;
}

bool CreateUnitVector(UnitVectorPtr& out, const HyGeVector3d& vector, const TransientGeometryPtr& geometry) {
  if (!geometry) return false;
  // Emptied for the same reason as in CreatePoint.
  out.Release();
  return SUCCEEDED(geometry->CreateUnitVector(vector.x, vector.y, vector.z, &out)) && out;
}

// Reads the three components and builds an ordinary vector from them, so the result keeps the
// direction and the unit length. CreateMatrix needs this because it passes its axes as vectors.
VectorPtr ToVector(YKxSceneDoc* document, const UnitVectorPtr& vector) {
  if (!document || !vector) return {};
  double x = 0.0, y = 0.0, z = 0.0;
  if (FAILED(vector->get_X(&x)) || FAILED(vector->get_Y(&y)) || FAILED(vector->get_Z(&z))) return {};
  TransientGeometryPtr geometry = GetTransientGeometry(document);
  if (!geometry) return {};
  VectorPtr result;
  if (FAILED(geometry->CreateVector(x, y, z, &result))) return {};
  return result;
}

// The order of the arguments sets the sign: x with y gives z, while y with x gives the opposite
// direction.
UnitVectorPtr CrossProduct(const UnitVectorPtr& a, const UnitVectorPtr& b) {
  if (!a || !b) return {};
  UnitVectorPtr result;
  if (FAILED(a->CrossProduct(b, &result))) return {};
  return result;
}

MatrixPtr CreateMatrix(YKxSceneDoc* document, const PointPtr& origin, const UnitVectorPtr& x, const UnitVectorPtr& y,
                       const UnitVectorPtr& z) {
  // All inputs are checked before any automation object is created, so a missing axis costs no
  // calls.
  if (!document || !origin || !x || !y || !z) return {};
  TransientGeometryPtr geometry = GetTransientGeometry(document);
  if (!geometry) return {};
  MatrixPtr matrix;
  if (FAILED(geometry->CreateMatrix(&matrix)) || !matrix) return {};
  VectorPtr xAxis = ToVector(document, x);
  VectorPtr yAxis = ToVector(document, y);
  VectorPtr zAxis = ToVector(document, z);
  // The matrix is handed out whatever the coordinate system call answers.
  matrix->SetCoordinateSystem(origin, xAxis, yAxis, zAxis);
  return matrix;
}

// On success 16 doubles are written, so out must have room for them; on false it is left
// untouched. The array received from the matrix belongs to this function and is destroyed whether
// or not it could be copied.
bool ExtractMatrixData(const MatrixPtr& matrix, double* out) {
  if (!matrix || !out) return false;
  SAFEARRAY* cells = nullptr;
  if (FAILED(matrix->GetMatrixData(&cells)) || !cells) return false;
  bool copied = false;
  LONG lower = 0, upper = -1;
  // The layout is checked before the data is read as raw doubles: one dimension, elements of 8
  // bytes and at least 16 of them. Bounds are inclusive, so 0 to 15 gives 15 - 0 + 1 = 16 cells.
  if (SafeArrayGetDim(cells) == 1 && SafeArrayGetElemsize(cells) == sizeof(double) &&
      SUCCEEDED(SafeArrayGetLBound(cells, 1, &lower)) && SUCCEEDED(SafeArrayGetUBound(cells, 1, &upper)) &&
      upper - lower + 1 >= 16) {
    double* data = nullptr;
    if (SUCCEEDED(SafeArrayAccessData(cells, reinterpret_cast<void**>(&data)))) {
      std::copy(data, data + 16, out);
      // Access locks the array, and SafeArrayDestroy refuses a locked one, so this must come
      // before the destroy below.
      SafeArrayUnaccessData(cells);
      copied = true;
    }
  }
  SafeArrayDestroy(cells);
  return copied;
}

}  // namespace QLxVarnholtAPIUtils
