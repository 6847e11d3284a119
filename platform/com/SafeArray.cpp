/*
 * Builds, copies, reads and frees one-dimensional typed arrays, each a zeroed data block plus a
 * header that carries the element type. Both create calls and the copy go through allocate, and
 * destroy undoes it, so the live count stays in step. An array handed in is checked by typed
 * before its header is used. Elements that own memory or a reference are duplicated on the way in
 * and on the way out, so the array and its caller each free their own. Variant elements go through
 * VariantCopy and VariantClear, which call back here for arrays nested inside them.
 */
#include "platform/com/SafeArray.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/com/Bstr.h"
#include "platform/com/ComErrors.h"
#include "platform/com/IDispatch.h"
#include "platform/com/Variant.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {

// Every array made here is one of these; FADF_HAVEVARTYPE marks it.
struct TypedArray : SAFEARRAY {
  VARTYPE vt;
};

// Raised in allocate and lowered in destroy; atomic, so arrays made and freed on different threads
// do not lose a count.
std::atomic<long long> g_live{0};

// Zero means the type is unsupported, which allocate turns into a null array. A new type that owns
// something also needs a place in ownsElements and in the switches that release, copy, put and
// get; otherwise its bytes are merely copied.
ULONG elementSize(VARTYPE vt) {
  switch (vt) {
    case VT_I1:
    case VT_UI1:
      return 1;
    case VT_BOOL:
    case VT_I2:
    case VT_UI2:
      return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
      return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
      return 8;
    case VT_BSTR:
      return sizeof(BSTR);
    case VT_UNKNOWN:
    case VT_DISPATCH:
      return sizeof(void*);
    case VT_VARIANT:
      return sizeof(VARIANT);
    default:
      return 0;
  }
}

USHORT featuresOf(VARTYPE vt) {
  USHORT features = FADF_HAVEVARTYPE;
  if (vt == VT_BSTR) features |= FADF_BSTR;
  if (vt == VT_UNKNOWN) features |= FADF_UNKNOWN;
  if (vt == VT_DISPATCH) features |= FADF_DISPATCH;
  if (vt == VT_VARIANT) features |= FADF_VARIANT;
  return features;
}

// The downcast holds because allocate sets FADF_HAVEVARTYPE on a real TypedArray. A plain
// SAFEARRAY carrying that bit would have no vt behind it.
TypedArray* typed(SAFEARRAY* array) {
  if (!array || !(array->fFeatures & FADF_HAVEVARTYPE) || array->cDims != 1) return nullptr;
  return static_cast<TypedArray*>(array);
}

// The index counts from zero, with the lower bound already taken off by offsetOf. Widening to
// size_t before multiplying keeps large offsets from wrapping at 32 bits: element 3 of a VT_I4
// array is at byte 12.
void* slot(SAFEARRAY* array, ULONG index) {
  return static_cast<BYTE*>(array->pvData) + std::size_t{index} * array->cbElements;
}

template <class T>
T& slotAs(SAFEARRAY* array, ULONG index) {
  return *static_cast<T*>(slot(array, index));
}

// Turns the caller's index into a zero-based one: with lower bound -2 and 4 elements, index 1
// gives 3 and index 2 gives 4, which is refused. The subtraction is done in 64 bits because two
// LONGs far apart would overflow. Only indices[0] is read, and index is left unset on failure.
bool offsetOf(const SAFEARRAY* array, const LONG* indices, ULONG& index) {
  if (!indices) return false;
  const long long relative = static_cast<long long>(indices[0]) - array->rgsabound[0].lLbound;
  if (relative < 0 || relative >= static_cast<long long>(array->rgsabound[0].cElements)) return false;
  index = static_cast<ULONG>(relative);
  return true;
}

// The zero fill matters beyond tidiness: a zeroed slot is already a valid empty element of its
// type, so an array can be destroyed, or copied into, before its slots have been set.
TypedArray* allocate(VARTYPE vt, LONG lowerBound, ULONG elements) {
  const ULONG size = elementSize(vt);
  if (size == 0) return nullptr;
  // At least one element's room, so that the data pointer of an empty array
  // is never null.
  void* data = std::calloc(elements ? elements : 1, size);
  if (!data) return nullptr;
  auto* array = new TypedArray{};
  array->cDims = 1;
  array->fFeatures = featuresOf(vt);
  array->cbElements = size;
  array->cLocks = 0;
  array->pvData = data;
  array->rgsabound[0] = {elements, lowerBound};
  array->vt = vt;
  ++g_live;
  return array;
}

bool ownsElements(VARTYPE vt) {
  return vt == VT_BSTR || vt == VT_VARIANT || vt == VT_UNKNOWN || vt == VT_DISPATCH;
}

// Relies on each slot being either empty or owned by the array. Interface slots are nulled before
// Release runs, so code reached from that Release does not find the dying pointer still in the
// array.
void releaseElements(TypedArray* array) {
  if (!ownsElements(array->vt)) return;
  const ULONG count = array->rgsabound[0].cElements;
  for (ULONG i = 0; i < count; ++i) {
    switch (array->vt) {
      case VT_BSTR:
        SysFreeString(slotAs<BSTR>(array, i));
        slotAs<BSTR>(array, i) = nullptr;
        break;
      case VT_VARIANT:
        VariantClear(&slotAs<VARIANT>(array, i));
        break;
      case VT_UNKNOWN:
        if (IUnknown*& p = slotAs<IUnknown*>(array, i)) std::exchange(p, nullptr)->Release();
        break;
      case VT_DISPATCH:
        if (IDispatch*& p = slotAs<IDispatch*>(array, i)) std::exchange(p, nullptr)->Release();
        break;
    }
  }
}

void destroy(TypedArray* array) {
  // The elements go first, because their pointers are stored in the block freed next.
  releaseElements(array);
  std::free(array->pvData);
  delete array;
  --g_live;
}

}  // namespace

const standin::detail::FailurePoint g_failsSafeArrayCreate("SafeArrayCreate");

SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT dims, SAFEARRAYBOUND* bounds) {
  if (standin::detail::ShouldFail("SafeArrayCreate")) return nullptr;
  if (dims != 1 || !bounds) return nullptr;
  return allocate(vt, bounds[0].lLbound, bounds[0].cElements);
}

const standin::detail::FailurePoint g_failsSafeArrayCreateVector("SafeArrayCreateVector");

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG elements) {
  if (standin::detail::ShouldFail("SafeArrayCreateVector")) return nullptr;
  return allocate(vt, lowerBound, elements);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) return S_OK;
  TypedArray* typedArray = typed(array);
  if (!typedArray) return E_INVALIDARG;
  // Locks stand for callers still holding pvData, so the check comes before anything is released.
  if (typedArray->cLocks > 0) return DISP_E_ARRAYISLOCKED;
  destroy(typedArray);
  return S_OK;
}

const standin::detail::FailurePoint g_failsSafeArrayCopy("SafeArrayCopy");

HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy) {
  if (!copy) return E_INVALIDARG;
  *copy = nullptr;
  // A null array copies to null with success, which lets VariantCopy handle an array variant whose
  // parray is null.
  if (!array) return S_OK;
  TypedArray* source = typed(array);
  if (!source) return E_INVALIDARG;
  if (standin::detail::ShouldFail("SafeArrayCopy")) return E_OUTOFMEMORY;
  // The copy starts with no locks, whatever the source's count is.
  TypedArray* target = allocate(source->vt, source->rgsabound[0].lLbound, source->rgsabound[0].cElements);
  if (!target) return E_OUTOFMEMORY;
  const ULONG count = source->rgsabound[0].cElements;
  if (!ownsElements(source->vt)) {
    // Plain values need no per-element work; with no elements this copies zero bytes.
    std::memcpy(target->pvData, source->pvData, std::size_t{count} * source->cbElements);
    *copy = target;
    return S_OK;
  }
  for (ULONG i = 0; i < count; ++i) {
    HRESULT hr = S_OK;
    switch (source->vt) {
      case VT_BSTR:
        // A null BSTR stays null in the copy, so a null result counts as an allocation failure
        // only when there was text. The explicit length keeps embedded null characters.
        if (BSTR text = slotAs<BSTR>(source, i)) {
          slotAs<BSTR>(target, i) = SysAllocStringLen(text, SysStringLen(text));
          if (!slotAs<BSTR>(target, i)) hr = E_OUTOFMEMORY;
        }
        break;
      case VT_VARIANT:
        // The target slot is still zeroed, hence VT_EMPTY, so the clearing inside VariantCopy has
        // nothing to free.
        hr = VariantCopy(&slotAs<VARIANT>(target, i), &slotAs<VARIANT>(source, i));
        break;
      case VT_UNKNOWN:
        if ((slotAs<IUnknown*>(target, i) = slotAs<IUnknown*>(source, i))) slotAs<IUnknown*>(target, i)->AddRef();
        break;
      // Only VT_DISPATCH can get here, as ownsElements let no other type past the earlier return.
      default:
        if ((slotAs<IDispatch*>(target, i) = slotAs<IDispatch*>(source, i))) slotAs<IDispatch*>(target, i)->AddRef();
        break;
    }
    if (FAILED(hr)) {
      // Slots not reached yet are still zero, so the full destroy releases just what was copied so
      // far.
      destroy(target);
      return hr;
    }
  }
  *copy = target;
  return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* array) { return typed(array) ? 1 : 0; }

UINT SafeArrayGetElemsize(SAFEARRAY* array) { return typed(array) ? array->cbElements : 0; }

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* vt) {
  TypedArray* typedArray = typed(array);
  if (!typedArray || !vt) return E_INVALIDARG;
  *vt = typedArray->vt;
  return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dim, LONG* bound) {
  if (!typed(array) || !bound) return E_INVALIDARG;
  if (dim != 1) return DISP_E_BADINDEX;
  *bound = array->rgsabound[0].lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dim, LONG* bound) {
  if (!typed(array) || !bound) return E_INVALIDARG;
  if (dim != 1) return DISP_E_BADINDEX;
  // Computed in 64 bits because LONG plus ULONG would be unsigned arithmetic. Lower bound 5 with 3
  // elements gives 7; lower bound 0 with none gives -1.
  const long long upper = static_cast<long long>(array->rgsabound[0].lLbound) + array->rgsabound[0].cElements - 1;
  *bound = static_cast<LONG>(upper);
  return S_OK;
}

const standin::detail::FailurePoint g_failsSafeArrayPutElement("SafeArrayPutElement");

HRESULT SafeArrayPutElement(SAFEARRAY* array, LONG* indices, void* value) {
  TypedArray* typedArray = typed(array);
  if (!typedArray) return E_INVALIDARG;
  ULONG index = 0;
  // A null indices pointer is reported the same way as an index out of range.
  if (!offsetOf(array, indices, index)) return DISP_E_BADINDEX;
  if (standin::detail::ShouldFail("SafeArrayPutElement")) return E_OUTOFMEMORY;
  switch (typedArray->vt) {
    case VT_BSTR: {
      BSTR text = static_cast<BSTR>(value);
      BSTR copy = text ? SysAllocStringLen(text, SysStringLen(text)) : nullptr;
      if (text && !copy) return E_OUTOFMEMORY;
      // The old string is freed only once the copy exists, so a failed allocation keeps the
      // element, and storing an element's own BSTR back into it works.
      SysFreeString(std::exchange(slotAs<BSTR>(array, index), copy));
      return S_OK;
    }
    case VT_VARIANT:
      if (!value) return E_INVALIDARG;
      return VariantCopy(&slotAs<VARIANT>(array, index), static_cast<const VARIANT*>(value));
    case VT_UNKNOWN: {
      auto* object = static_cast<IUnknown*>(value);
      // AddRef comes before the old Release: when the same object is stored again, releasing first
      // could drop its last reference.
      if (object) object->AddRef();
      if (IUnknown* old = std::exchange(slotAs<IUnknown*>(array, index), object)) old->Release();
      return S_OK;
    }
    case VT_DISPATCH: {
      auto* object = static_cast<IDispatch*>(value);
      if (object) object->AddRef();
      if (IDispatch* old = std::exchange(slotAs<IDispatch*>(array, index), object)) old->Release();
      return S_OK;
    }
    default:
      if (!value) return E_INVALIDARG;
      // Reads cbElements bytes from value, so value must point at storage of at least the
      // element's size.
      std::memcpy(slot(array, index), value, array->cbElements);
      return S_OK;
  }
}

HRESULT SafeArrayGetElement(SAFEARRAY* array, LONG* indices, void* value) {
  TypedArray* typedArray = typed(array);
  if (!typedArray || !value) return E_INVALIDARG;
  ULONG index = 0;
  if (!offsetOf(array, indices, index)) return DISP_E_BADINDEX;
  switch (typedArray->vt) {
    case VT_BSTR: {
      BSTR text = slotAs<BSTR>(array, index);
      BSTR copy = text ? SysAllocStringLen(text, SysStringLen(text)) : nullptr;
      // On this failure the caller's value has not been written.
      if (text && !copy) return E_OUTOFMEMORY;
      *static_cast<BSTR*>(value) = copy;
      return S_OK;
    }
    case VT_VARIANT:
      // Marks the caller's storage VT_EMPTY first, since VariantCopy clears its destination and
      // would otherwise act on whatever bytes were there. Anything value owned before is not
      // freed.
      VariantInit(static_cast<VARIANT*>(value));
      return VariantCopy(static_cast<VARIANT*>(value), &slotAs<VARIANT>(array, index));
    case VT_UNKNOWN:
      if (IUnknown* object = *static_cast<IUnknown**>(value) = slotAs<IUnknown*>(array, index)) object->AddRef();
      return S_OK;
    case VT_DISPATCH:
      if (IDispatch* object = *static_cast<IDispatch**>(value) = slotAs<IDispatch*>(array, index)) object->AddRef();
      return S_OK;
    default:
      std::memcpy(value, slot(array, index), array->cbElements);
      return S_OK;
  }
}

HRESULT SafeArrayLock(SAFEARRAY* array) {
  if (!typed(array)) return E_INVALIDARG;
  // Locks nest: after two locks, two unlocks are needed before SafeArrayDestroy succeeds. The
  // count does not stop SafeArrayPutElement or SafeArrayGetElement.
  ++array->cLocks;
  return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* array) {
  if (!typed(array)) return E_INVALIDARG;
  // Without this check the unsigned count would wrap to its maximum and the array could no longer
  // be destroyed.
  if (array->cLocks == 0) return E_UNEXPECTED;
  --array->cLocks;
  return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (!data) return E_INVALIDARG;
  *data = nullptr;
  if (HRESULT hr = SafeArrayLock(array); FAILED(hr)) return hr;
  *data = array->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) { return SafeArrayUnlock(array); }

long long standin::LiveSafeArrays() { return g_live.load(); }
