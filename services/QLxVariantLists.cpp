/*
 * Appends the strings of a VARIANT's BSTR array to a list, once both the VARIANT and the array
 * confirm the type.
 */
#include "services/QLxVariantLists.h"

#include "platform/com/Bstr.h"

namespace QLxVariantLists {

bool detail::IsArrayOf(const VARIANT& v, VARTYPE elementType) {
  VARTYPE stored = VT_EMPTY;
  return v.vt == (VT_ARRAY | elementType) && v.parray &&
         SUCCEEDED(SafeArrayGetVartype(v.parray, &stored)) && stored == elementType;
}

bool AppendStrings(const VARIANT& v, QLxWStringList& out) {
  if (!detail::IsArrayOf(v, VT_BSTR)) return false;
  LONG lower = 0, upper = -1;
  // Unreadable bounds still count as a matching array, so the answer is true with nothing
  // appended.
  if (FAILED(SafeArrayGetLBound(v.parray, 1, &lower)) || FAILED(SafeArrayGetUBound(v.parray, 1, &upper)))
    return true;
  for (LONG i = lower; i <= upper; ++i) {
    BSTR element = nullptr;
    if (HRESULT hr = SafeArrayGetElement(v.parray, &i, &element); FAILED(hr)) _com_issue_error(hr);
    if (element) out.emplace_back(element, SysStringLen(element));
    // The element read is a copy owned here.
    SysFreeString(element);
  }
  return true;
}

}  // namespace QLxVariantLists
