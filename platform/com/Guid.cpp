/*
 * Converts GUIDs to and from their braced text, using the parser that the compile-time literals
 * share.
 */
#include "platform/com/Guid.h"

#include <cwchar>

#include "platform/com/ComErrors.h"

int StringFromGUID2(REFGUID id, LPOLESTR text, int cchMax) {
  // 38 characters with the braces and hyphens, and the NUL.
  constexpr int kLength = 39;
  if (!text || cchMax < kLength) return 0;
  std::swprintf(text, static_cast<std::size_t>(cchMax),
                L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", id.Data1,
                unsigned{id.Data2}, unsigned{id.Data3}, unsigned{id.Data4[0]},
                unsigned{id.Data4[1]}, unsigned{id.Data4[2]}, unsigned{id.Data4[3]},
                unsigned{id.Data4[4]}, unsigned{id.Data4[5]}, unsigned{id.Data4[6]},
                unsigned{id.Data4[7]});
  return kLength;
}

HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID id) {
  if (!id) return E_INVALIDARG;
  if (!text) {
    *id = GUID_NULL;
    return S_OK;
  }
  // Parsed into a local first, so malformed text leaves the caller's id unchanged.
  GUID parsed{};
  if (!comdetail::ParseGuid(std::wstring_view(text), true, parsed)) return CO_E_CLASSSTRING;
  *id = parsed;
  return S_OK;
}
