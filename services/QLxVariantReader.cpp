/*
 * Turns loosely typed VARIANTs into C++ values: each reader tests the type first and answers
 * false, with its output untouched, when it does not match.
 */
#include "services/QLxVariantReader.h"

#include "platform/com/Bstr.h"

namespace QLxVariantReader {

// VT_UI4 is refused here although Flag takes it: 4294967295 would not fit in a LONG.
bool SmallInteger(const VARIANT& v, LONG& out) {
  switch (v.vt) {
    case VT_I2: out = v.iVal; return true;
    case VT_I4: out = v.lVal; return true;
    case VT_INT: out = v.intVal; return true;
    default: return false;
  }
}

bool Flag(const VARIANT& v, bool& out) {
  switch (v.vt) {
    case VT_BOOL: out = v.boolVal != 0; return true;
    case VT_I2: out = v.iVal != 0; return true;
    case VT_I4: out = v.lVal != 0; return true;
    case VT_INT: out = v.intVal != 0; return true;
    case VT_UI4: out = v.ulVal != 0; return true;
    default: return false;
  }
}

bool detail::IsArrayOf(const VARIANT& v, VARTYPE elementType) {
  VARTYPE stored = VT_EMPTY;
  // The exact comparison also refuses arrays passed by reference (VT_BYREF).
  return v.vt == (VT_ARRAY | elementType) && v.parray &&
         SUCCEEDED(SafeArrayGetVartype(v.parray, &stored)) && stored == elementType;
}

bool AppendStrings(const VARIANT& v, QLxWStringList& out) {
  if (!detail::IsArrayOf(v, VT_BSTR)) return false;
  LONG lower = 0, upper = -1;
  if (FAILED(SafeArrayGetLBound(v.parray, 1, &lower)) || FAILED(SafeArrayGetUBound(v.parray, 1, &upper)))
    return true;
  for (LONG i = lower; i <= upper; ++i) {
    BSTR element = nullptr;
    if (HRESULT hr = SafeArrayGetElement(v.parray, &i, &element); FAILED(hr)) _com_issue_error(hr);
    // The length comes from the BSTR itself, so embedded null characters survive and an empty
    // string is still added.
    if (element) out.emplace_back(element, SysStringLen(element));
    SysFreeString(element);
  }
  return true;
}

}  // namespace QLxVariantReader
