#pragma once
// Reads option values out of VARIANTs: the one way both the VARIANT access of
// the options manager and the name/value-map channel read small integers and
// lists. A list is appended from a one-dimensional safe array, read only when the
// VARIANT's type is VT_ARRAY with the expected element type and the array's own
// element type agrees, so a mislabelled array is never read as another type.
// A failing element read raises the COM error (_com_error).
#include <vector>

#include "platform/com/ComError.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "services/QLxOptionsValue.h"

namespace QLxVariantReader {

// The integer of a VT_I2, VT_I4 or VT_INT variant, sign-extended; false for
// any other type.
bool SmallInteger(const VARIANT& v, LONG& out);

// The truth of a VT_BOOL or VT_I2 variant (its 16 bits) or of a VT_I4, VT_INT
// or VT_UI4 variant (its whole value): not 0. False for any other type, whose
// payload says nothing about a flag.
bool Flag(const VARIANT& v, bool& out);

namespace detail {
bool IsArrayOf(const VARIANT& v, VARTYPE elementType);
}

// Each non-null element of an array of BSTR; true when the VARIANT held one.
bool AppendStrings(const VARIANT& v, QLxWStringList& out);

// Each element of an array of `elementType`, read as T and widened to Out;
// true when the VARIANT held such an array.
template <class T, class Out>
bool AppendNumbers(const VARIANT& v, VARTYPE elementType, std::vector<Out>& out) {
  if (!detail::IsArrayOf(v, elementType)) return false;
  LONG lower = 0, upper = -1;
  if (FAILED(SafeArrayGetLBound(v.parray, 1, &lower)) || FAILED(SafeArrayGetUBound(v.parray, 1, &upper)))
    return true;
  for (LONG i = lower; i <= upper; ++i) {
    T element{};
    if (HRESULT hr = SafeArrayGetElement(v.parray, &i, &element); FAILED(hr)) _com_issue_error(hr);
    out.push_back(static_cast<Out>(element));
  }
  return true;
}

}  // namespace QLxVariantReader
