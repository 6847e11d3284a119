/*
 * Answers late-bound calls on an ordered list of name/value entries. Invoke checks the call flags,
 * lets a test force the member to fail, and then passes the arguments to add, getValue or
 * putValue, or answers the count itself. Those three read the name through nameArgument and find
 * it with indexOf, an exact, case-sensitive linear search of m_entries. Values are moved in with
 * Attach and copied out with VariantCopy.
 */
#include "platform/automation/NameValueMapObject.h"

#include <algorithm>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {

constexpr WORD kGet = DISPATCH_PROPERTYGET | DISPATCH_METHOD;

// Invoke passes these same four strings to fails, so a renamed member has to change in both
// places.
const standin::detail::FailurePoint g_failsMembers{"NameValueMap::Add", "NameValueMap::get_Value",
                                                   "NameValueMap::put_Value", "NameValueMap::get_Count"};

bool fails(const char* member) { return standin::detail::ShouldFail(member); }

// The positional argument at `position` as text.
HRESULT nameArgument(DISPPARAMS* params, UINT position, std::wstring& name, UINT* argError) {
  CComVariant text;
  HRESULT hr = DispGetParam(params, position, VT_BSTR, &text, argError);
  if (FAILED(hr)) return hr;
  // The length comes from the BSTR prefix, so embedded NULs stay part of the name; a null BSTR
  // becomes the empty name.
  name.assign(text.bstrVal ? text.bstrVal : L"", SysStringLen(text.bstrVal));
  return S_OK;
}

}  // namespace

HRESULT NameValueMapObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO*, UINT* argError) {
  if (!params) return E_INVALIDARG;
  switch (member) {
    case DISPID_NameValueMap_Add:
      if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
      // A forced failure returns before any argument is read, so the map is unchanged.
      if (fails("NameValueMap::Add")) return E_FAIL;
      return add(params, argError);
    case DISPID_NameValueMap_Value:
      // Put is tested before get, so a call whose flags carry both bits is handled as a put.
      if (flags & DISPATCH_PROPERTYPUT) {
        if (fails("NameValueMap::put_Value")) return E_FAIL;
        return putValue(params, argError);
      }
      if (!(flags & kGet)) return DISP_E_MEMBERNOTFOUND;
      if (fails("NameValueMap::get_Value")) return E_FAIL;
      return getValue(params, result, argError);
    case DISPID_NameValueMap_Count:
      if (!(flags & kGet)) return DISP_E_MEMBERNOTFOUND;
      if (fails("NameValueMap::get_Count")) return E_FAIL;
      if (params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
      if (!result) return E_POINTER;
      VariantClear(result);
      result->vt = VT_I4;
      result->lVal = static_cast<LONG>(m_entries.size());
      return S_OK;
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
}

HRESULT NameValueMapObject::add(DISPPARAMS* params, UINT* argError) {
  if (params->cArgs != 2 || params->cNamedArgs != 0) return DISP_E_BADPARAMCOUNT;
  std::wstring name;
  if (HRESULT hr = nameArgument(params, 0, name, argError); FAILED(hr)) return hr;
  // Refusing a duplicate keeps names unique, which is why indexOf may stop at its first match.
  if (indexOf(name) != kAbsent) return E_INVALIDARG;
  CComVariant value;
  if (HRESULT hr = DispGetParam(params, 1, VT_VARIANT, &value, argError); FAILED(hr)) return hr;
  m_entries.push_back(Entry{std::move(name), CComVariant()});
  // Attach moves the payload and leaves the local VT_EMPTY, so its destructor does not free what
  // the entry now owns.
  m_entries.back().value.Attach(&value);
  return S_OK;
}

HRESULT NameValueMapObject::getValue(DISPPARAMS* params, VARIANT* result, UINT* argError) const {
  if (params->cArgs != 1 || params->cNamedArgs != 0) return DISP_E_BADPARAMCOUNT;
  if (!result) return E_POINTER;
  std::wstring name;
  if (HRESULT hr = nameArgument(params, 0, name, argError); FAILED(hr)) return hr;
  std::size_t index = indexOf(name);
  if (index == kAbsent) return E_INVALIDARG;
  return VariantCopy(result, &m_entries[index].value);
}

HRESULT NameValueMapObject::putValue(DISPPARAMS* params, UINT* argError) {
  // A put carries the new value as its one named argument and the name as the positional one. For
  // Value("a") = 5, rgvarg[0] is 5 and rgvarg[1] is "a", which position 0 finds.
  if (params->cArgs != 2 || params->cNamedArgs != 1 || !params->rgdispidNamedArgs ||
      params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
    return DISP_E_BADPARAMCOUNT;
  std::wstring name;
  if (HRESULT hr = nameArgument(params, 0, name, argError); FAILED(hr)) return hr;
  std::size_t index = indexOf(name);
  if (index == kAbsent) return E_INVALIDARG;
  CComVariant value;
  HRESULT hr = DispGetParam(params, static_cast<UINT>(DISPID_PROPERTYPUT), VT_VARIANT, &value, argError);
  if (FAILED(hr)) return hr;
  // The old value is released only after the new one was read, so a failed conversion leaves the
  // entry as it was.
  return m_entries[index].value.Attach(&value);
}

std::size_t NameValueMapObject::indexOf(const std::wstring& name) const {
  auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.name == name; });
  return it == m_entries.end() ? kAbsent : static_cast<std::size_t>(it - m_entries.begin());
}
