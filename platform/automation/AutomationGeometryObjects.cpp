// Transient geometry of the stand-in automation side: points, vectors, unit
// vectors and matrices as plain values behind their interfaces.
#include <array>

#include "platform/automation/AutomationCalls.h"
#include "platform/automation/AutomationObjects.h"
#include "platform/standin/FailurePoint.h"

using automation_detail::Call;
using automation_detail::HandOut;
using automation_detail::Text;

namespace {

const standin::detail::FailurePoint g_geometryFails{
    "UnitVector::CrossProduct",          "Coordinates::get_X",
    "Coordinates::get_Y",                "Coordinates::get_Z",
    "Matrix::SetCoordinateSystem",       "Matrix::GetMatrixData",
    "TransientGeometry::CreatePoint",    "TransientGeometry::CreateUnitVector",
    "TransientGeometry::CreateVector",   "TransientGeometry::CreateMatrix"};

// One body serves points, vectors and unit vectors. The value is fixed at construction, and the
// call names are shared, so a failure requested for Coordinates::get_X can strike whichever of the
// three kinds is read next.
template <class I>
class CoordinatesObject : public AutomationObject<I> {
 public:
  explicit CoordinatesObject(const HyGeVector3d& value) : m_value(value) {}
  HRESULT get_X(double* value) override { return read("Coordinates::get_X", m_value.x, value); }
  HRESULT get_Y(double* value) override { return read("Coordinates::get_Y", m_value.y, value); }
  HRESULT get_Z(double* value) override { return read("Coordinates::get_Z", m_value.z, value); }

 protected:
  HyGeVector3d m_value;

 private:
  static HRESULT read(const char* call, double held, double* value) {
    // A null output is refused before Call and so is not journaled; a failing call leaves *value
    // untouched.
    if (!value) return E_POINTER;
    if (HRESULT hr = Call(call); FAILED(hr)) return hr;
    *value = held;
    return S_OK;
  }
};

class UnitVectorObject : public CoordinatesObject<YKxAutomationUnitVector> {
 public:
  using CoordinatesObject::CoordinatesObject;
  // Computes this vector crossed with other, so swapping the two flips the sign: (1,0,0) with
  // (0,1,0) gives (0,0,1). Two unit vectors at 30 degrees have a cross product of length 0.5,
  // which normal() brings back to length 1.
  HRESULT CrossProduct(YKxAutomationUnitVector* other, YKxAutomationUnitVector** result) override {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (!other) return E_INVALIDARG;
    HyGeVector3d b;
    // The other vector is read through its interface, so these reads can be journaled and made to
    // fail themselves, ahead of the CrossProduct entry. Whatever code they fail with, the caller
    // sees E_FAIL.
    if (FAILED(other->get_X(&b.x)) || FAILED(other->get_Y(&b.y)) || FAILED(other->get_Z(&b.z))) return E_FAIL;
    if (HRESULT hr = Call("UnitVector::CrossProduct", Text(m_value) + Text(b)); FAILED(hr)) return hr;
    return HandOut(NewAutomationUnitVector(m_value.crossProduct(b).normal()), result);
  }
};

class MatrixObject : public AutomationObject<YKxAutomationMatrix> {
 public:
  MatrixObject() {
    // Steps of 5 in a 4x4 matrix stored by rows hit cells 0, 5, 10 and 15, the diagonal, so a new
    // matrix is the identity.
    for (int i = 0; i < 4; ++i) m_cells[i * 5] = 1.0;
  }
  HRESULT SetCoordinateSystem(YKxAutomationPoint* origin, YKxAutomationVector* x, YKxAutomationVector* y,
                              YKxAutomationVector* z) override {
    // The origin is the first parameter but the last column, hence the reordering. The journal
    // text below goes back to the parameter order, origin first.
    YKxAutomationCoordinates* columns[4] = {x, y, z, origin};
    HyGeVector3d values[4];
    for (int c = 0; c < 4; ++c) {
      // A null argument is found before the first cell is written, so the matrix keeps its old
      // content on this path and when Call fails.
      if (!columns[c]) return E_INVALIDARG;
      columns[c]->get_X(&values[c].x);
      columns[c]->get_Y(&values[c].y);
      columns[c]->get_Z(&values[c].z);
    }
    if (HRESULT hr = Call("Matrix::SetCoordinateSystem",
                          Text(values[3]) + Text(values[0]) + Text(values[1]) + Text(values[2]));
        FAILED(hr))
      return hr;
    // Cell index is row * 4 + column: an origin of (5,6,7) lands in cells 3, 7 and 11. Cells 12 to
    // 15 are not written and keep 0 0 0 1 from the constructor.
    for (int c = 0; c < 4; ++c) {
      m_cells[0 * 4 + c] = values[c].x;
      m_cells[1 * 4 + c] = values[c].y;
      m_cells[2 * 4 + c] = values[c].z;
    }
    return S_OK;
  }
  HRESULT GetMatrixData(SAFEARRAY** cells) override {
    if (!cells) return E_POINTER;
    *cells = nullptr;
    if (HRESULT hr = Call("Matrix::GetMatrixData"); FAILED(hr)) return hr;
    SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, 16);
    if (!array) return E_OUTOFMEMORY;
    // SafeArrayPutElement copies the double behind the pointer, so the array stays independent of
    // later changes to this matrix.
    for (LONG i = 0; i < 16; ++i) SafeArrayPutElement(array, &i, &m_cells[static_cast<std::size_t>(i)]);
    *cells = array;
    return S_OK;
  }

 private:
  std::array<double, 16> m_cells{};
};

class TransientGeometryObject : public AutomationObject<YKxAutomationTransientGeometry> {
 public:
  HRESULT CreatePoint(double x, double y, double z, YKxAutomationPoint** point) override {
    // The lambda turns the vector back into a point, because create carries all values as vectors
    // while NewAutomationPoint takes a point.
    return create("TransientGeometry::CreatePoint", {x, y, z}, point,
                  [](const HyGeVector3d& v) { return NewAutomationPoint(HyGePoint3d::fromVector(v)); });
  }
  HRESULT CreateUnitVector(double x, double y, double z, YKxAutomationUnitVector** vector) override {
    return create("TransientGeometry::CreateUnitVector", {x, y, z}, vector, NewAutomationUnitVector);
  }
  HRESULT CreateVector(double x, double y, double z, YKxAutomationVector** vector) override {
    return create("TransientGeometry::CreateVector", {x, y, z}, vector, NewAutomationVector);
  }
  HRESULT CreateMatrix(YKxAutomationMatrix** matrix) override {
    if (!matrix) return E_POINTER;
    *matrix = nullptr;
    if (HRESULT hr = Call("TransientGeometry::CreateMatrix"); FAILED(hr)) return hr;
    return HandOut(new MatrixObject, matrix);
  }

 private:
  // Shared path of the three coordinate makers: the requested values are journaled first, and make
  // runs only if that call succeeds, so a failure creates no object and leaves the output null.
  template <class I, class Make>
  static HRESULT create(const char* call, const HyGeVector3d& value, I** out, Make make) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (HRESULT hr = Call(call, Text(value)); FAILED(hr)) return hr;
    return HandOut(make(value), out);
  }
};

}  // namespace

YKxAutomationPoint* NewAutomationPoint(const HyGePoint3d& point) {
  // Stored as a vector because the shared class holds its value as one; the interface type is what
  // keeps it a point.
  return new CoordinatesObject<YKxAutomationPoint>(point.asVector());
}
YKxAutomationUnitVector* NewAutomationUnitVector(const HyGeVector3d& vector) { return new UnitVectorObject(vector); }
YKxAutomationVector* NewAutomationVector(const HyGeVector3d& vector) {
  return new CoordinatesObject<YKxAutomationVector>(vector);
}
YKxAutomationTransientGeometry* NewAutomationTransientGeometry() { return new TransientGeometryObject; }
