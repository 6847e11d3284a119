#pragma once
// SAFEARRAY: the automation array, one-dimensional here, with its element type
// and bounds. Elements start zeroed (null BSTRs, VT_EMPTY variants, null
// interfaces). The array owns its elements: BSTRs, variants and interface
// references are freed with it.
//
//   SAFEARRAY* names = SafeArrayCreateVector(VT_BSTR, 0, 2);
//   LONG i = 0;
//   SafeArrayPutElement(names, &i, bstr);        // stores a copy of bstr
//   SafeArrayGetElement(names, &i, &copy);       // copy is the caller's
//   SafeArrayDestroy(names);
//
// For VT_BSTR, VT_UNKNOWN and VT_DISPATCH, SafeArrayPutElement takes the BSTR
// or interface pointer itself as `value` (not a pointer to it); for every
// other type `value` points at the element. Element types: VT_BOOL, VT_I1,
// VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_INT, VT_UINT, VT_I8, VT_UI8, VT_R4,
// VT_R8, VT_ERROR, VT_BSTR, VT_VARIANT, VT_UNKNOWN, VT_DISPATCH.
//
// Only arrays made by these calls may be passed to them. A test can make
// SafeArrayCreate, SafeArrayCreateVector (null), SafeArrayCopy and
// SafeArrayPutElement (E_OUTOFMEMORY) fail with standin::FailNext.
#include "platform/com/ComTypes.h"

struct SAFEARRAYBOUND {
  ULONG cElements;
  LONG lLbound;
};

struct SAFEARRAY {
  USHORT cDims;
  USHORT fFeatures;
  ULONG cbElements;
  ULONG cLocks;
  PVOID pvData;
  SAFEARRAYBOUND rgsabound[1];
};
using LPSAFEARRAY = SAFEARRAY*;

// fFeatures bits.
inline constexpr USHORT FADF_HAVEVARTYPE = 0x0080;
inline constexpr USHORT FADF_BSTR = 0x0100;
inline constexpr USHORT FADF_UNKNOWN = 0x0200;
inline constexpr USHORT FADF_DISPATCH = 0x0400;
inline constexpr USHORT FADF_VARIANT = 0x0800;

// Null for an unsupported type, more than one dimension, or a failure.
SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT dims, SAFEARRAYBOUND* bounds);
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG elements);
// Frees the elements and the array; S_OK for null, DISP_E_ARRAYISLOCKED while
// locked (nothing freed then).
HRESULT SafeArrayDestroy(SAFEARRAY* array);
// A deep copy (BSTRs and variants copied, interfaces referenced again).
HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy);

UINT SafeArrayGetDim(SAFEARRAY* array);
UINT SafeArrayGetElemsize(SAFEARRAY* array);
HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* vt);
// `dim` counts from 1; an empty array's upper bound is its lower bound - 1.
HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dim, LONG* bound);
HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dim, LONG* bound);

// DISP_E_BADINDEX outside the bounds. Get writes a copy the caller owns into
// `value` without reading what was there.
HRESULT SafeArrayPutElement(SAFEARRAY* array, LONG* indices, void* value);
HRESULT SafeArrayGetElement(SAFEARRAY* array, LONG* indices, void* value);

// A locked array cannot be destroyed. Access locks and gives the element
// storage; Unaccess unlocks (E_UNEXPECTED when not locked).
HRESULT SafeArrayLock(SAFEARRAY* array);
HRESULT SafeArrayUnlock(SAFEARRAY* array);
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
