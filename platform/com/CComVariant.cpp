/*
 * Implements a VARIANT that owns its payload. Value constructors start from an empty VARIANT and
 * then set the type tag with its matching union member, while assignments release the old payload
 * before storing the new one. Copies go through VariantCopy; moves copy the raw struct and mark
 * the source VT_EMPTY, so a payload keeps one owner. Constructors and copying assignments throw on
 * failure, whereas Attach, Detach and ChangeType return the HRESULT.
 */
#include "platform/com/CComVariant.h"

#include <cwchar>
#include <memory>

#include "platform/com/ComError.h"
#include "platform/com/IDispatch.h"
#include "platform/com/SafeArray.h"

CComVariant::CComVariant(const CComVariant& other) : CComVariant(static_cast<const VARIANT&>(other)) {}

CComVariant::CComVariant(const VARIANT& other) {
  // VariantCopy clears its destination first, so this must already be a valid empty VARIANT.
  VariantInit(this);
  if (HRESULT hr = VariantCopy(this, &other); FAILED(hr)) _com_issue_error(hr);
}

CComVariant::CComVariant(CComVariant&& other) noexcept : VARIANT(other) { other.vt = VT_EMPTY; }

CComVariant::CComVariant(bool value) : CComVariant() {
  vt = VT_BOOL;
  boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

CComVariant::CComVariant(int value, VARTYPE type) : CComVariant() {
  // Any other requested type falls back to VT_I4: (5, VT_BSTR) gives the integer 5, never a tag
  // that would make VariantClear free 5 as a pointer.
  vt = (type == VT_INT || type == VT_ERROR) ? type : static_cast<VARTYPE>(VT_I4);
  lVal = value;
}

CComVariant::CComVariant(unsigned int value, VARTYPE type) : CComVariant() {
  vt = type == VT_UINT ? type : static_cast<VARTYPE>(VT_UI4);
  ulVal = value;
}

CComVariant::CComVariant(short value) : CComVariant() {
  vt = VT_I2;
  iVal = value;
}

CComVariant::CComVariant(unsigned short value) : CComVariant() {
  vt = VT_UI2;
  uiVal = value;
}

CComVariant::CComVariant(BYTE value) : CComVariant() {
  vt = VT_UI1;
  bVal = value;
}

CComVariant::CComVariant(char value) : CComVariant() {
  vt = VT_I1;
  cVal = value;
}

CComVariant::CComVariant(long value) : CComVariant() {
  // A long is stored at 64 bits here, unlike LONG, which takes the int constructor and becomes
  // VT_I4.
  vt = VT_I8;
  llVal = value;
}

CComVariant::CComVariant(long long value) : CComVariant() {
  vt = VT_I8;
  llVal = value;
}

CComVariant::CComVariant(unsigned long value) : CComVariant() {
  vt = VT_UI8;
  ullVal = value;
}

CComVariant::CComVariant(unsigned long long value) : CComVariant() {
  vt = VT_UI8;
  ullVal = value;
}

CComVariant::CComVariant(float value) : CComVariant() {
  vt = VT_R4;
  fltVal = value;
}

CComVariant::CComVariant(double value) : CComVariant() {
  vt = VT_R8;
  dblVal = value;
}

CComVariant::CComVariant(LPCOLESTR text) : CComVariant() {
  BSTR copy = SysAllocString(text);
  // The delegated constructor has finished, so a throw here runs the destructor. The tag is still
  // VT_EMPTY at that point, which leaves it nothing to free; set VT_BSTR only after this check.
  if (text && !copy) _com_issue_error(E_OUTOFMEMORY);
  vt = VT_BSTR;
  bstrVal = copy;
}

CComVariant::CComVariant(const CComBSTR& text) : CComVariant() {
  BSTR copy = text.Copy();
  if (text.m_str && !copy) _com_issue_error(E_OUTOFMEMORY);
  vt = VT_BSTR;
  bstrVal = copy;
}

CComVariant::CComVariant(IDispatch* object) : CComVariant() {
  vt = VT_DISPATCH;
  pdispVal = object;
  // Balances the Release that VariantClear makes when this variant is cleared or destroyed.
  if (object) object->AddRef();
}

CComVariant::CComVariant(IUnknown* object) : CComVariant() {
  vt = VT_UNKNOWN;
  punkVal = object;
  if (object) object->AddRef();
}

CComVariant::CComVariant(const SAFEARRAY* array) : CComVariant() {
  SAFEARRAY* source = const_cast<SAFEARRAY*>(array);
  VARTYPE type = VT_EMPTY;
  if (HRESULT hr = SafeArrayGetVartype(source, &type); FAILED(hr)) _com_issue_error(hr);
  SAFEARRAY* copy = nullptr;
  if (HRESULT hr = SafeArrayCopy(source, &copy); FAILED(hr)) _com_issue_error(hr);
  // The tag joins the array flag and the element type: an array of VT_I4 (3) becomes 0x2000 | 3 =
  // 0x2003.
  vt = static_cast<VARTYPE>(VT_ARRAY | type);
  parray = copy;
}

void CComVariant::clearOrThrow() {
  if (HRESULT hr = VariantClear(this); FAILED(hr)) _com_issue_error(hr);
}

void CComVariant::copyOrThrow(const VARIANT& source) {
  if (HRESULT hr = VariantCopy(this, &source); FAILED(hr)) {
    // Clearing before the error is stored leaves a valid VT_ERROR variant for a caller that
    // catches the exception.
    clearOrThrow();
    vt = VT_ERROR;
    scode = hr;
    _com_issue_error(hr);
  }
}

// Callers make the copy before calling, so text pointing into the old string is read before that
// string is freed here. They also pass the failure flag, because a null copy is a proper result
// for null text.
void CComVariant::setText(BSTR copy, bool failed) {
  clearOrThrow();
  if (failed) {
    vt = VT_ERROR;
    scode = E_OUTOFMEMORY;
    _com_issue_error(E_OUTOFMEMORY);
  }
  vt = VT_BSTR;
  bstrVal = copy;
}

CComVariant& CComVariant::operator=(const CComVariant& other) {
  if (this != std::addressof(other)) copyOrThrow(other);
  return *this;
}

CComVariant& CComVariant::operator=(const VARIANT& other) {
  if (static_cast<const VARIANT*>(this) != &other) copyOrThrow(other);
  return *this;
}

CComVariant& CComVariant::operator=(CComVariant&& other) noexcept {
  if (this != std::addressof(other)) {
    VariantClear(this);
    // Assigning through base() uses VARIANT's plain struct assignment; *this = other would make a
    // deep copy instead.
    base() = other;
    other.vt = VT_EMPTY;
  }
  return *this;
}

CComVariant& CComVariant::operator=(bool value) {
  clearOrThrow();
  vt = VT_BOOL;
  boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return *this;
}

CComVariant& CComVariant::operator=(int value) {
  clearOrThrow();
  vt = VT_I4;
  lVal = value;
  return *this;
}

CComVariant& CComVariant::operator=(LONGLONG value) {
  clearOrThrow();
  vt = VT_I8;
  llVal = value;
  return *this;
}

CComVariant& CComVariant::operator=(double value) {
  clearOrThrow();
  vt = VT_R8;
  dblVal = value;
  return *this;
}

CComVariant& CComVariant::operator=(LPCOLESTR text) {
  // The tag is checked first because bstrVal means something only for VT_BSTR. Assigning the
  // string already held then needs no work.
  if (vt == VT_BSTR && text == bstrVal) return *this;
  BSTR copy = SysAllocString(text);
  setText(copy, text && !copy);
  return *this;
}

CComVariant& CComVariant::operator=(const CComBSTR& text) {
  if (vt == VT_BSTR && text.m_str == bstrVal) return *this;
  BSTR copy = text.Copy();
  setText(copy, text.m_str && !copy);
  return *this;
}

CComVariant& CComVariant::operator=(IDispatch* object) {
  // AddRef comes before the clear: if this variant holds the last reference to the same object,
  // clearing first would destroy it.
  if (object) object->AddRef();
  clearOrThrow();
  vt = VT_DISPATCH;
  pdispVal = object;
  return *this;
}

CComVariant& CComVariant::operator=(IUnknown* object) {
  if (object) object->AddRef();
  clearOrThrow();
  vt = VT_UNKNOWN;
  punkVal = object;
  return *this;
}

HRESULT CComVariant::Attach(VARIANT* source) {
  if (!source) return E_INVALIDARG;
  if (source == this) return S_OK;
  // If clearing fails, the source still owns its payload and nothing has moved.
  if (HRESULT hr = Clear(); FAILED(hr)) return hr;
  base() = *source;
  source->vt = VT_EMPTY;
  return S_OK;
}

HRESULT CComVariant::Detach(VARIANT* target) {
  if (!target) return E_POINTER;
  if (target == this) return S_OK;
  // The target's old content is released here, so it must be an initialized VARIANT, not raw
  // memory.
  if (HRESULT hr = VariantClear(target); FAILED(hr)) return hr;
  *target = base();
  vt = VT_EMPTY;
  return S_OK;
}

HRESULT CComVariant::ChangeType(VARTYPE type, const VARIANT* source) {
  // A null source converts this variant in place, with itself as both source and destination.
  return VariantChangeType(this, source ? source : this, 0, type);
}

bool CComVariant::operator==(const VARIANT& other) const {
  // No conversion is tried, so a VT_I2 of 1 and a VT_I4 of 1 are unequal.
  if (vt != other.vt) return false;
  // Arrays and by-reference values compare by address through the shared union slot, so two
  // separate arrays with equal elements are unequal.
  if (vt & (VT_ARRAY | VT_BYREF)) return byref == other.byref;
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_BSTR: {
      const UINT length = SysStringLen(bstrVal);
      return length == SysStringLen(other.bstrVal) &&
             (length == 0 || std::wmemcmp(bstrVal, other.bstrVal, length) == 0);
    }
    case VT_BOOL:
      // Any non-zero value counts as true, so -1 and 1 are equal.
      return (boolVal != 0) == (other.boolVal != 0);
    case VT_I1:
    case VT_UI1:
      // Both tags are already known to match, so comparing the shared byte serves signed and
      // unsigned alike; the wider integer pairs below work the same way.
      return bVal == other.bVal;
    case VT_I2:
    case VT_UI2:
      return iVal == other.iVal;
    case VT_R4:
      // Floating-point rules apply: a NaN is unequal even to itself, and 0.0 equals -0.0.
      return fltVal == other.fltVal;
    case VT_R8:
      return dblVal == other.dblVal;
    case VT_I8:
    case VT_UI8:
      return llVal == other.llVal;
    case VT_UNKNOWN:
      return punkVal == other.punkVal;
    case VT_DISPATCH:
      return pdispVal == other.pdispVal;
    default:  // the 32-bit types
      return lVal == other.lVal;
  }
}
