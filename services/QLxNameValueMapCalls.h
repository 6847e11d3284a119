#pragma once
// The three members of an automation name/value map that the library calls,
// late-bound through IDispatch: Value get and put, Add and Count. Each answers the
// HRESULT of the call; a null map gives E_POINTER.
#include "platform/automation/NameValueMap.h"
#include "platform/com/ComTypes.h"
#include "platform/com/Variant.h"

namespace QLxNameValueMapCalls {

// Value(name) get; `out` (a valid VARIANT) is replaced by the entry's value.
HRESULT GetValue(NameValueMap* map, BSTR name, VARIANT* out);
// Value(name) put.
HRESULT PutValue(NameValueMap* map, BSTR name, const VARIANT& value);
// Add(name, value).
HRESULT Add(NameValueMap* map, BSTR name, const VARIANT& value);
// Count get; `count` is set only when the call succeeds with an integer.
HRESULT Count(NameValueMap* map, LONG& count);
// Value put when Value get of the name succeeds, else Add; the outcome of that
// second call is not reported.
void PutOrAdd(NameValueMap* map, BSTR name, const VARIANT& value);

}  // namespace QLxNameValueMapCalls
