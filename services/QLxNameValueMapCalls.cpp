/*
 * Packs the arguments of each call into a DISPPARAMS on the stack and sends it through
 * IDispatch::Invoke under the member's DISPID. PutOrAdd joins three of these calls to store a
 * value whether or not the name exists.
 */
#include "services/QLxNameValueMapCalls.h"

#include "platform/com/CComVariant.h"
#include "platform/com/Guid.h"

namespace QLxNameValueMapCalls {

namespace {

// A VARIANT that shows the caller's BSTR without owning it: Invoke only reads
// its arguments.
VARIANT borrowedText(BSTR text) {
  // The result must not go to VariantClear, which would free the caller's BSTR.
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = text;
  return v;
}

}  // namespace

HRESULT GetValue(NameValueMap* map, BSTR name, VARIANT* out) {
  if (!map) return E_POINTER;
  VARIANT args[1] = {borrowedText(name)};
  DISPPARAMS params{args, nullptr, 1, 0};
  CComVariant result;
  HRESULT hr = map->Invoke(DISPID_NameValueMap_Value, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                           &params, &result, nullptr, nullptr);
  // Detach moves the value out without a copy and leaves result empty, so it is freed once. After
  // a failed call out is untouched.
  if (SUCCEEDED(hr) && out) hr = result.Detach(out);
  return hr;
}

HRESULT PutValue(NameValueMap* map, BSTR name, const VARIANT& value) {
  if (!map) return E_POINTER;
  // Arguments in reverse order: the new value (named DISPID_PROPERTYPUT), then the name.
  VARIANT args[2] = {value, borrowedText(name)};
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{args, &named, 2, 1};
  return map->Invoke(DISPID_NameValueMap_Value, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params,
                     nullptr, nullptr, nullptr);
}

HRESULT Add(NameValueMap* map, BSTR name, const VARIANT& value) {
  if (!map) return E_POINTER;
  // Reversed as in PutValue, but a method call names no argument, hence the null and the 0 below.
  VARIANT args[2] = {value, borrowedText(name)};
  DISPPARAMS params{args, nullptr, 2, 0};
  return map->Invoke(DISPID_NameValueMap_Add, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr,
                     nullptr, nullptr);
}

HRESULT Count(NameValueMap* map, LONG& count) {
  if (!map) return E_POINTER;
  DISPPARAMS params{nullptr, nullptr, 0, 0};
  CComVariant result;
  HRESULT hr = map->Invoke(DISPID_NameValueMap_Count, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                           &params, &result, nullptr, nullptr);
  if (FAILED(hr)) return hr;
  // The map may answer in another numeric type, such as VT_I2; lVal is valid only after the
  // conversion.
  if (FAILED(hr = result.ChangeType(VT_I4))) return hr;
  count = result.lVal;
  return S_OK;
}

void PutOrAdd(NameValueMap* map, BSTR name, const VARIANT& value) {
  CComVariant existing;
  // Every failed get is taken for a missing name, whatever its code. With a null map both calls
  // give E_POINTER and nothing is stored.
  if (SUCCEEDED(GetValue(map, name, &existing)))
    PutValue(map, name, value);
  else
    Add(map, name, value);
}

}  // namespace QLxNameValueMapCalls
