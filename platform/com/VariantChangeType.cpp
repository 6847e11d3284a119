/*
 * Converts a VARIANT from one type to another. The source is first flattened by dereference into a
 * view that borrows its pointers, then convert picks a route by target type: text, boolean,
 * interface, or a number passed through the Number form. The result is built in a separate VARIANT
 * and replaces the destination only when complete, which is why source and destination may be the
 * same. Helpers set the result's type code so that a failed conversion leaves nothing in it to
 * free.
 */
#include "platform/com/Variant.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <string>

#include "platform/com/Bstr.h"
#include "platform/com/ComErrors.h"
#include "platform/com/IDispatch.h"

namespace {

// The common form between any numeric source and any numeric target; kind tells which one of the
// three value fields counts. Signed and unsigned are kept apart so that the full range of VT_I8
// and of VT_UI8 passes through without rounding.
struct Number {
  enum Kind { kSigned, kUnsigned, kReal } kind = kSigned;
  long long signedValue = 0;
  unsigned long long unsignedValue = 0;
  double realValue = 0;
  // Set for VT_BOOL sources only, so that toInteger can tell VARIANT_TRUE from an ordinary -1.
  bool fromBool = false;
};

Number signedNumber(long long value) {
  Number n;
  n.signedValue = value;
  return n;
}
Number unsignedNumber(unsigned long long value) {
  Number n;
  n.kind = Number::kUnsigned;
  n.unsignedValue = value;
  return n;
}
Number realNumber(double value) {
  Number n;
  n.kind = Number::kReal;
  n.realValue = value;
  return n;
}

// A by-value view of `source`: a VT_BYREF scalar is read through its pointer.
// The view does not own anything.
bool dereference(const VARIANT& source, VARIANT& view) {
  view = source;
  if (!(source.vt & VT_BYREF)) return true;
  // An array behind a pointer is not converted; the caller reports a type mismatch.
  if (source.vt & VT_ARRAY) return false;
  view.vt = source.vt & ~VT_BYREF;
  if (!source.byref) return false;
  switch (view.vt) {
    case VT_I1: view.cVal = *source.pcVal; return true;
    case VT_UI1: view.bVal = *source.pbVal; return true;
    case VT_I2: view.iVal = *source.piVal; return true;
    case VT_UI2: view.uiVal = *source.puiVal; return true;
    case VT_I4: view.lVal = *source.plVal; return true;
    case VT_UI4: view.ulVal = *source.pulVal; return true;
    case VT_INT: view.intVal = *source.pintVal; return true;
    case VT_UINT: view.uintVal = *source.puintVal; return true;
    case VT_I8: view.llVal = *source.pllVal; return true;
    case VT_UI8: view.ullVal = *source.pullVal; return true;
    case VT_R4: view.fltVal = *source.pfltVal; return true;
    case VT_R8: view.dblVal = *source.pdblVal; return true;
    case VT_BOOL: view.boolVal = *source.pboolVal; return true;
    case VT_ERROR: view.scode = *source.pscode; return true;
    case VT_BSTR: view.bstrVal = *source.pbstrVal; return true;
    case VT_UNKNOWN: view.punkVal = *source.ppunkVal; return true;
    case VT_DISPATCH: view.pdispVal = *source.ppdispVal; return true;
    // The inner variant may be by-reference too, so the walk goes on until it reaches a value;
    // each level repeats the null check.
    case VT_VARIANT: return dereference(*source.pvarVal, view);
    default: return false;
  }
}

std::wstring trimmed(BSTR text) {
  // Taking the length from the BSTR keeps embedded null characters, which then make the text fail
  // isDecimal instead of cutting it short.
  std::wstring s(text ? text : L"", SysStringLen(text));
  const auto first = s.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return L"";
  return s.substr(first, s.find_last_not_of(L" \t") - first + 1);
}

// [sign] digits [. digits] [e [sign] digits], with at least one digit before
// the exponent; `integral` tells whether it has neither point nor exponent.
bool isDecimal(const std::wstring& s, bool& integral) {
  std::size_t i = 0, digits = 0;
  integral = true;
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) ++i;
  while (i < s.size() && std::iswdigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == L'.') {
    integral = false;
    ++i;
    while (i < s.size() && std::iswdigit(s[i])) ++i, ++digits;
  }
  // Digits on both sides of the point are counted together, so ".5" and "5." pass while "." and
  // "-" do not.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == L'e' || s[i] == L'E')) {
    integral = false;
    ++i;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < s.size() && std::iswdigit(s[i])) ++i, ++exponentDigits;
    // An exponent mark needs digits after it: "1e" and "1e+" are refused.
    if (exponentDigits == 0) return false;
  }
  // Leftover characters, as in "12abc" or "1 2", make the whole text invalid.
  return i == s.size();
}

HRESULT parseNumber(BSTR text, Number& out) {
  const std::wstring s = trimmed(text);
  bool integral = false;
  // This check runs before the library parsers because they accept more, such as "inf", "nan" or
  // hexadecimal reals, and stop quietly at trailing characters. It also guarantees that s is not
  // empty when s[0] is read.
  if (!isDecimal(s, integral)) return DISP_E_TYPEMISMATCH;
  // The parsers set errno on a range error but do not reset it on success.
  errno = 0;
  // Negative integers must avoid wcstoull, which accepts a minus sign and wraps the value. Others
  // are read as unsigned, so "18446744073709551615" is still exact.
  if (integral && s[0] == L'-') {
    const long long value = std::wcstoll(s.c_str(), nullptr, 10);
    if (errno == 0) {
      out = signedNumber(value);
      return S_OK;
    }
  } else if (integral) {
    const unsigned long long value = std::wcstoull(s.c_str(), nullptr, 10);
    if (errno == 0) {
      out = unsignedNumber(value);
      return S_OK;
    }
  }
  // Also reached when an integer was too long for 64 bits, which left ERANGE behind.
  // "18446744073709551616" therefore goes on as a real number.
  errno = 0;
  const double value = std::wcstod(s.c_str(), nullptr);
  // ERANGE may also report a value too small to represent, so infinity is what marks an overflow:
  // "1e400" fails, while "1e-400" is accepted as zero or nearly so.
  if (errno == ERANGE && std::isinf(value)) return DISP_E_OVERFLOW;
  out = realNumber(value);
  return S_OK;
}

bool equalsNoCase(const std::wstring& a, const wchar_t* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  // Both strings must end together, so neither "tru" nor "truely" matches "true".
  return i == a.size() && !b[i];
}

HRESULT toNumber(const VARIANT& v, Number& out) {
  switch (v.vt) {
    case VT_EMPTY: out = signedNumber(0); return S_OK;
    case VT_BOOL:
      out = signedNumber(v.boolVal ? -1 : 0);
      out.fromBool = true;
      return S_OK;
    // The cast makes byte 0xFF count as -1 whether or not CHAR is signed.
    case VT_I1: out = signedNumber(static_cast<signed char>(v.cVal)); return S_OK;
    case VT_I2: out = signedNumber(v.iVal); return S_OK;
    case VT_I4: out = signedNumber(v.lVal); return S_OK;
    case VT_INT: out = signedNumber(v.intVal); return S_OK;
    case VT_I8: out = signedNumber(v.llVal); return S_OK;
    case VT_UI1: out = unsignedNumber(v.bVal); return S_OK;
    case VT_UI2: out = unsignedNumber(v.uiVal); return S_OK;
    case VT_UI4: out = unsignedNumber(v.ulVal); return S_OK;
    case VT_UINT: out = unsignedNumber(v.uintVal); return S_OK;
    case VT_UI8: out = unsignedNumber(v.ullVal); return S_OK;
    case VT_R4: out = realNumber(v.fltVal); return S_OK;
    case VT_R8: out = realNumber(v.dblVal); return S_OK;
    case VT_BSTR: return parseNumber(v.bstrVal, out);
    default: return DISP_E_TYPEMISMATCH;
  }
}

// The number as a T, or DISP_E_OVERFLOW when T cannot hold it.
template <class T>
HRESULT toInteger(const Number& n, T& out) {
  using Limits = std::numeric_limits<T>;
  // Handled ahead of the range checks, which would refuse -1 for an unsigned type. VARIANT_TRUE
  // becomes 65535 for VT_UI2.
  if (n.fromBool && !Limits::is_signed) {
    out = n.signedValue ? Limits::max() : T{0};
    return S_OK;
  }
  switch (n.kind) {
    case Number::kSigned:
      if (n.signedValue < 0 && !Limits::is_signed) return DISP_E_OVERFLOW;
      if (Limits::is_signed && n.signedValue < static_cast<long long>(Limits::min())) return DISP_E_OVERFLOW;
      // Only positive values are compared as unsigned, so the cast cannot turn a negative one into
      // a huge number. For VT_UI1, 255 passes and 256 overflows.
      if (n.signedValue > 0 && static_cast<unsigned long long>(n.signedValue) > static_cast<unsigned long long>(Limits::max()))
        return DISP_E_OVERFLOW;
      out = static_cast<T>(n.signedValue);
      return S_OK;
    case Number::kUnsigned:
      if (n.unsignedValue > static_cast<unsigned long long>(Limits::max())) return DISP_E_OVERFLOW;
      out = static_cast<T>(n.unsignedValue);
      return S_OK;
    case Number::kReal: {
      // Follows the current rounding mode, by default to nearest with halves to even: 2.5 gives 2
      // and 3.5 gives 4. Rounding before the range check means 127.4 fits VT_I1 while 127.5
      // becomes 128 and does not.
      const double rounded = std::nearbyint(n.realValue);
      // The bounds as doubles: min() is a power of two (exact); max() + 1 is
      // one too, and the first value out of range above.
      const double low = static_cast<double>(Limits::min());
      // Halving first avoids integer overflow in max() + 1 and keeps the conversion to double
      // exact. For VT_I1 it is 127 / 2 + 1 = 64, doubled to 128.
      const double highExclusive = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
      // NaN is tested by itself because both comparisons are false for it; casting it or an
      // out-of-range value to an integer would be undefined.
      if (std::isnan(rounded) || rounded < low || rounded >= highExclusive) return DISP_E_OVERFLOW;
      out = static_cast<T>(rounded);
      return S_OK;
    }
  }
  return DISP_E_OVERFLOW;
}

double toDouble(const Number& n) {
  switch (n.kind) {
    case Number::kSigned: return static_cast<double>(n.signedValue);
    case Number::kUnsigned: return static_cast<double>(n.unsignedValue);
    case Number::kReal: return n.realValue;
  }
  return 0;
}

HRESULT toText(const VARIANT& v, USHORT flags, BSTR& out) {
  std::wstring text;
  wchar_t buffer[64];
  switch (v.vt) {
    case VT_EMPTY: break;
    case VT_BOOL:
      if (flags & VARIANT_ALPHABOOL)
        text = v.boolVal ? L"True" : L"False";
      else
        text = v.boolVal ? L"-1" : L"0";
      break;
    case VT_R4:
      // Seven digits hide the noise of widening to double: 0.1f is about 0.10000000149 as a double
      // but is written "0.1".
      std::swprintf(buffer, 64, L"%.7G", static_cast<double>(v.fltVal));
      text = buffer;
      break;
    case VT_R8:
      std::swprintf(buffer, 64, L"%.15G", v.dblVal);
      text = buffer;
      break;
    default: {
      Number n;
      // Text is excluded because toNumber would parse it. Reals were handled above, so the number
      // is signed or unsigned here.
      if (v.vt == VT_BSTR || FAILED(toNumber(v, n))) return DISP_E_TYPEMISMATCH;
      text = n.kind == Number::kSigned ? std::to_wstring(n.signedValue) : std::to_wstring(n.unsignedValue);
      break;
    }
  }
  // VT_EMPTY arrives with empty text and gets a BSTR of length zero, not null, so null can stand
  // for a failed allocation.
  out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return out ? S_OK : E_OUTOFMEMORY;
}

HRESULT toBool(const VARIANT& v, VARIANT_BOOL& out) {
  if (v.vt == VT_BSTR) {
    const std::wstring s = trimmed(v.bstrVal);
    // Other text falls through to the numeric reading: "2" is true, "0.0" is false and "yes" is a
    // type mismatch.
    if (equalsNoCase(s, L"true")) {
      out = VARIANT_TRUE;
      return S_OK;
    }
    if (equalsNoCase(s, L"false")) {
      out = VARIANT_FALSE;
      return S_OK;
    }
  }
  Number n;
  if (HRESULT hr = toNumber(v, n); FAILED(hr)) return hr;
  const bool set = n.kind == Number::kSigned ? n.signedValue != 0
                   : n.kind == Number::kUnsigned ? n.unsignedValue != 0
                                                 : n.realValue != 0;
  out = set ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT toInterface(const VARIANT& v, VARTYPE vt, VARIANT& out) {
  if (v.vt != VT_UNKNOWN && v.vt != VT_DISPATCH) return DISP_E_TYPEMISMATCH;
  IUnknown* object = v.vt == VT_UNKNOWN ? v.punkVal : static_cast<IUnknown*>(v.pdispVal);
  out.vt = vt;
  // A null interface converts to a null interface of the other type, as there is no object to ask.
  if (!object) {
    out.punkVal = nullptr;
    out.pdispVal = nullptr;
    return S_OK;
  }
  void* result = nullptr;
  // The reference that a successful QueryInterface returns passes to out, so no AddRef follows.
  const HRESULT hr = object->QueryInterface(vt == VT_UNKNOWN ? IID_IUnknown : IID_IDispatch, &result);
  if (FAILED(hr)) {
    out.vt = VT_EMPTY;
    return hr;
  }
  if (vt == VT_UNKNOWN)
    out.punkVal = static_cast<IUnknown*>(result);
  else
    out.pdispVal = static_cast<IDispatch*>(result);
  return S_OK;
}

// Expects out to be freshly initialised, since the helpers write into it without clearing it
// first.
HRESULT convert(const VARIANT& v, USHORT flags, VARTYPE vt, VARIANT& out) {
  if (vt == VT_EMPTY) return S_OK;
  // Reached after a by-reference source was flattened, such as VT_BYREF | VT_BSTR to VT_BSTR.
  // VariantCopy duplicates the borrowed string, so the result does not share it with the source.
  if (vt == v.vt) return VariantCopy(&out, &v);
  if (vt == VT_BSTR) {
    out.vt = VT_BSTR;
    const HRESULT hr = toText(v, flags, out.bstrVal);
    // No string was stored, so the code must not claim one.
    if (FAILED(hr)) out.vt = VT_EMPTY;
    return hr;
  }
  if (vt == VT_BOOL) {
    out.vt = VT_BOOL;
    return toBool(v, out.boolVal);
  }
  if (vt == VT_UNKNOWN || vt == VT_DISPATCH) return toInterface(v, vt, out);

  Number n;
  if (HRESULT hr = toNumber(v, n); FAILED(hr)) return hr;
  HRESULT hr = S_OK;
  switch (vt) {
    case VT_I1: {
      signed char value = 0;
      hr = toInteger(n, value);
      out.cVal = static_cast<CHAR>(value);
      break;
    }
    case VT_UI1: hr = toInteger(n, out.bVal); break;
    case VT_I2: hr = toInteger(n, out.iVal); break;
    case VT_UI2: hr = toInteger(n, out.uiVal); break;
    case VT_I4: hr = toInteger(n, out.lVal); break;
    case VT_UI4: hr = toInteger(n, out.ulVal); break;
    case VT_INT: hr = toInteger(n, out.intVal); break;
    case VT_UINT: hr = toInteger(n, out.uintVal); break;
    case VT_I8: hr = toInteger(n, out.llVal); break;
    case VT_UI8: hr = toInteger(n, out.ullVal); break;
    case VT_R8: out.dblVal = toDouble(n); break;
    case VT_R4: {
      const double value = toDouble(n);
      // Finite values beyond float's range, such as 1e39, are refused; infinities and NaN pass
      // through unchanged in kind.
      if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return DISP_E_OVERFLOW;
      out.fltVal = static_cast<float>(value);
      break;
    }
    default: return DISP_E_TYPEMISMATCH;
  }
  // The type code is set last, so a failed number conversion leaves the result VT_EMPTY.
  if (SUCCEEDED(hr)) out.vt = vt;
  return hr;
}

}  // namespace

HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* source, USHORT flags, VARTYPE vt) {
  if (!dest || !source) return E_INVALIDARG;
  if (!comdetail::IsValidVariantType(source->vt) || (vt != VT_EMPTY && !comdetail::IsValidVariantType(vt)))
    return DISP_E_BADVARTYPE;
  VARIANT result;
  VariantInit(&result);
  HRESULT hr = S_OK;
  // Compares the full code, so arrays and by-reference variants can be copied to their own type
  // although they cannot be converted.
  if (vt == source->vt) {
    hr = VariantCopy(&result, source);
  } else {
    VARIANT view;
    if ((vt & (VT_ARRAY | VT_BYREF)) || !dereference(*source, view)) return DISP_E_TYPEMISMATCH;
    hr = convert(view, flags, vt, result);
  }
  // No clean-up is needed here, as a failed copy or conversion leaves nothing owned in result.
  if (FAILED(hr)) return hr;
  // The destination is cleared only now, when the source is no longer needed. If it cannot be
  // cleared, as with a locked array, the new value is released and the old one stays.
  if (HRESULT cleared = VariantClear(dest); FAILED(cleared)) {
    VariantClear(&result);
    return cleared;
  }
  *dest = result;
  return S_OK;
}
