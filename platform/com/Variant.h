#pragma once
// VARIANT: a tagged value of OLE Automation, with the Windows layout: the type
// code, three reserved words, then an 8-byte payload read by the member of the
// type (boolVal for VT_BOOL, lVal for VT_I4, bstrVal for VT_BSTR, parray for
// VT_ARRAY | t, pdispVal for VT_DISPATCH, ...). The payload starts at offset 8
// and the whole is 24 bytes, as on 64-bit Windows, where the largest payload
// (a VT_RECORD pair of pointers) is 16 bytes; no call here handles VT_RECORD.
//
// A VARIANT owns what its payload points at: the BSTR, the SAFEARRAY, one
// reference to the interface. VT_BYREF payloads point at storage owned
// elsewhere. Initialise with VariantInit, release with VariantClear.
//
// VariantCopy fails with E_OUTOFMEMORY when a test makes it fail
// (standin::FailNext("VariantCopy")) or an allocation of the copy fails, and
// then leaves the destination as it was.
#include "platform/com/ComTypes.h"

struct IUnknown;
struct IDispatch;
struct SAFEARRAY;

// The VT_RECORD payload: the record and its type description.
struct BRECORD {
  PVOID pvRecord;
  PVOID pRecInfo;
};

struct VARIANT {
  VARTYPE vt;
  WORD wReserved1;
  WORD wReserved2;
  WORD wReserved3;
  union {
    LONGLONG llVal;
    LONG lVal;
    BYTE bVal;
    SHORT iVal;
    float fltVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    SCODE scode;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    SAFEARRAY* parray;
    BYTE* pbVal;
    SHORT* piVal;
    LONG* plVal;
    LONGLONG* pllVal;
    float* pfltVal;
    double* pdblVal;
    VARIANT_BOOL* pboolVal;
    SCODE* pscode;
    BSTR* pbstrVal;
    IUnknown** ppunkVal;
    IDispatch** ppdispVal;
    SAFEARRAY** pparray;
    VARIANT* pvarVal;
    PVOID byref;
    CHAR cVal;
    USHORT uiVal;
    ULONG ulVal;
    ULONGLONG ullVal;
    INT intVal;
    UINT uintVal;
    CHAR* pcVal;
    USHORT* puiVal;
    ULONG* pulVal;
    ULONGLONG* pullVal;
    INT* pintVal;
    UINT* puintVal;
    BRECORD record;
  };
};
using VARIANTARG = VARIANT;
using LPVARIANT = VARIANT*;

// VariantChangeType flags.
inline constexpr USHORT VARIANT_NOVALUEPROP = 0x01;
inline constexpr USHORT VARIANT_ALPHABOOL = 0x02;

// Sets VT_EMPTY (and zeroes the rest); never reads the old contents.
void VariantInit(VARIANTARG* variant);
// Frees what the payload owns and leaves VT_EMPTY. DISP_E_BADVARTYPE for an
// unknown type, DISP_E_ARRAYISLOCKED for a locked array (nothing freed then).
HRESULT VariantClear(VARIANTARG* variant);
// Clears `dest`, then copies `source` into it: BSTRs and arrays deeply,
// interfaces with one more reference, VT_BYREF payloads as the pointer.
HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* source);
// Converts `source` to type `vt` into `dest` (the two may be the same
// VARIANT; a VT_BYREF source is read through its pointer). `dest` is left
// alone on failure.
//  - numbers to numbers with a range check (DISP_E_OVERFLOW); reals become
//    integers rounded to nearest, halves to even;
//  - VT_BOOL counts as -1 or 0 (VARIANT_TRUE fills an unsigned type: 255 for
//    VT_UI1); any non-zero number is VARIANT_TRUE; VT_EMPTY is 0, VARIANT_FALSE
//    or "";
//  - text reads a decimal number ("42", " -1.5e3 ") or, for VT_BOOL,
//    "True"/"False" in any case; numbers are written in decimal, VT_R8 with 15
//    and VT_R4 with 7 significant digits ("0.1", "1E+20"), VT_BOOL as "-1"/"0"
//    or, with VARIANT_ALPHABOOL, "True"/"False";
//  - VT_DISPATCH and VT_UNKNOWN change into each other by QueryInterface;
//  - the same type copies, VT_EMPTY clears; any other pair (VT_NULL, VT_ERROR,
//    arrays) is DISP_E_TYPEMISMATCH.
HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* source, USHORT flags, VARTYPE vt);

namespace comdetail {
// True for the types these calls handle (base types, VT_ARRAY and VT_BYREF
// combinations).
bool IsValidVariantType(VARTYPE vt);
}  // namespace comdetail
