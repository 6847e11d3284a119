/*
 * Sets up, frees and copies VARIANTs according to their type code. Clearing and copying first
 * check the code with IsValidVariantType, then test VT_BYREF before VT_ARRAY before the single
 * types, so a by-reference payload is never freed or duplicated. Arrays are passed to
 * SafeArrayDestroy and SafeArrayCopy, which come back here for variant elements.
 */
#include "platform/com/Variant.h"

#include <cstring>

#include "platform/com/Bstr.h"
#include "platform/com/ComErrors.h"
#include "platform/com/IDispatch.h"
#include "platform/com/SafeArray.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

bool comdetail::IsValidVariantType(VARTYPE vt) {
  const VARTYPE base = vt & VT_TYPEMASK;
  const VARTYPE modifiers = vt & ~VT_TYPEMASK;
  // Bits other than these two make the type invalid. VT_EMPTY and VT_NULL take no modifier, while
  // VT_VARIANT needs one: VT_VARIANT | VT_BYREF passes, VT_VARIANT alone does not.
  if (modifiers & ~(VT_ARRAY | VT_BYREF)) return false;
  switch (base) {
    case VT_EMPTY:
    case VT_NULL:
      return modifiers == 0;
    case VT_VARIANT:
      return modifiers != 0;
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_BOOL:
    case VT_UNKNOWN:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
      return true;
    default:
      return false;
  }
}

void VariantInit(VARIANTARG* variant) {
  if (!variant) return;
  std::memset(static_cast<void*>(variant), 0, sizeof(VARIANT));
  variant->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANTARG* variant) {
  if (!variant) return E_INVALIDARG;
  if (!comdetail::IsValidVariantType(variant->vt)) return DISP_E_BADVARTYPE;
  if (variant->vt & VT_BYREF) {
    // Points at storage owned elsewhere.
  } else if (variant->vt & VT_ARRAY) {
    // Returning before the type is reset keeps a locked array attached, so the caller can unlock
    // it and clear again.
    if (HRESULT hr = SafeArrayDestroy(variant->parray); FAILED(hr)) return hr;
  } else if (variant->vt == VT_BSTR) {
    SysFreeString(variant->bstrVal);
  } else if (variant->vt == VT_UNKNOWN) {
    if (variant->punkVal) variant->punkVal->Release();
  } else if (variant->vt == VT_DISPATCH) {
    if (variant->pdispVal) variant->pdispVal->Release();
  }
  // Only the type code changes; the payload keeps its stale bits, which must not be read
  // afterwards.
  variant->vt = VT_EMPTY;
  return S_OK;
}

const standin::detail::FailurePoint g_failsVariantCopy("VariantCopy");

HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* source) {
  if (standin::detail::ShouldFail("VariantCopy")) return E_OUTOFMEMORY;
  if (!dest || !source) return E_INVALIDARG;
  if (dest == source) return S_OK;
  if (!comdetail::IsValidVariantType(source->vt)) return DISP_E_BADVARTYPE;

  // The copy is made before the destination is cleared, so a source that
  // lives inside the destination (an element of its array) stays readable
  // and a failed copy leaves the destination alone.
  VARIANT copy = *source;
  if (source->vt & VT_BYREF) {
    // The pointer is copied as it is.
  } else if (source->vt & VT_ARRAY) {
    if (HRESULT hr = SafeArrayCopy(source->parray, &copy.parray); FAILED(hr)) return hr;
  } else if (source->vt == VT_BSTR) {
    if (source->bstrVal) {
      copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
      if (!copy.bstrVal) return E_OUTOFMEMORY;
    }
  } else if (source->vt == VT_UNKNOWN) {
    // The structure copy already took the pointer; this adds the reference that goes with it.
    if (copy.punkVal) copy.punkVal->AddRef();
  } else if (source->vt == VT_DISPATCH) {
    if (copy.pdispVal) copy.pdispVal->AddRef();
  }
  if (HRESULT hr = VariantClear(dest); FAILED(hr)) {
    // The destination kept its value, for example a locked array, so the finished copy has no
    // owner and is released here.
    VariantClear(&copy);
    return hr;
  }
  *dest = copy;
  return S_OK;
}
