#pragma once
// IDispatch: late-bound calls of automation objects by member id (DISPID).
//
// A caller fills DISPPARAMS with the arguments in reverse order (rgvarg[0] is
// the last argument) and calls Invoke with the member id and a flag saying
// what it does: DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT.
// A property put passes the new value as one named argument with the id
// DISPID_PROPERTYPUT; the result, when asked for, comes back in the VARIANT
// the caller provides (initialised, and cleared by the caller afterwards).
// An object reads its arguments in their natural order with DispGetParam.
#include "platform/com/ComErrors.h"
#include "platform/com/ComTypes.h"
#include "platform/com/IUnknown.h"
#include "platform/com/Variant.h"

// Type descriptions are not offered by any object here; GetTypeInfo answers
// without one.
struct ITypeInfo;

struct DISPPARAMS {
  VARIANTARG* rgvarg;
  DISPID* rgdispidNamedArgs;
  UINT cArgs;
  UINT cNamedArgs;
};

// What a member reports when Invoke returns DISP_E_EXCEPTION. The caller frees
// the three strings.
struct EXCEPINFO {
  WORD wCode;
  WORD wReserved;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  DWORD dwHelpContext;
  PVOID pvReserved;
  HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
  SCODE scode;
};

inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
inline constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;

inline constexpr DISPID DISPID_VALUE = 0;
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;
inline constexpr DISPID DISPID_NEWENUM = -4;

struct IDispatch : IUnknown {
  virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
  virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;
  virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                         VARIANT* result, EXCEPINFO* exception, UINT* argError) = 0;
};
using LPDISPATCH = IDispatch*;

inline constexpr IID IID_IDispatch = "00020400-0000-0000-C000-000000000046"_guid;

template <>
struct ComInterface<IDispatch> {
  static constexpr IID iid = IID_IDispatch;
  using Base = IUnknown;
};

// The argument at `position` (0 for the first, in the caller's order; a named
// argument whose id equals `position` counts too), converted to `vt` with
// VariantChangeType into `result` (VT_VARIANT: a copy as it is). `result` must
// be a valid VARIANT; what it held is cleared. DISP_E_PARAMNOTFOUND when there
// is no such argument; on a failed conversion the conversion's error, with the
// argument's index in rgvarg in `argError`.
HRESULT DispGetParam(DISPPARAMS* params, UINT position, VARTYPE vt, VARIANT* result, UINT* argError);
