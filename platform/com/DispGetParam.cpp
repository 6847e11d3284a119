/*
 * Fetches one Invoke argument by its position and copies or converts it to the wanted type; a
 * matching named argument is used before the positional ones.
 */
#include "platform/com/IDispatch.h"

HRESULT DispGetParam(DISPPARAMS* params, UINT position, VARTYPE vt, VARIANT* result, UINT* argError) {
  if (!params || !result) return E_INVALIDARG;
  const UINT named = params->cNamedArgs;
  UINT index = params->cArgs;
  for (UINT i = 0; i < named && i < params->cArgs; ++i)
    if (params->rgdispidNamedArgs && params->rgdispidNamedArgs[i] == static_cast<DISPID>(position)) index = i;
  if (index == params->cArgs) {
    // Positional arguments lie in reverse order after the named ones: with cArgs 3 and one named,
    // positions 0 and 1 read rgvarg[2] and rgvarg[1], and position 2 is not found.
    const UINT positional = params->cArgs >= named ? params->cArgs - named : 0;
    if (position >= positional) return DISP_E_PARAMNOTFOUND;
    index = params->cArgs - 1 - position;
  }
  const HRESULT hr = vt == VT_VARIANT ? VariantCopy(result, &params->rgvarg[index])
                                      : VariantChangeType(result, &params->rgvarg[index], 0, vt);
  if (FAILED(hr) && argError) *argError = index;
  return hr;
}
