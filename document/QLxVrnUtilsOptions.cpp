// QLxVrnUtils: the automation option maps.
#include "document/QLxVrnUtils.h"

#include "platform/automation/NameValueMap.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxNameValueMapCalls.h"

// Reads and writes named entries of an automation option map, and reduces integer and boolean
// entries to an int in which -1 means absent or of another type.
bool QLxVrnUtils::ReadAPIOption(NameValueMap* map, const CComBSTR& name, CComVariant& out) {
  return SUCCEEDED(QLxNameValueMapCalls::GetValue(map, name, &out));
}

void QLxVrnUtils::WriteAPIOption(NameValueMap* map, const CComBSTR& name, const CComVariant& value) {
  QLxNameValueMapCalls::PutOrAdd(map, name, value);
}

int QLxVrnUtils::ReadAPIOptionAsInt(NameValueMap* map, const CComBSTR& name) {
  CComVariant entry;
  if (!ReadAPIOption(map, name, entry)) return -1;
  int n = -1;
  switch (entry.vt) {
    case VT_I2: n = entry.iVal; break;
    // A true boolean is VARIANT_TRUE, which is -1, so it is returned as -2.
    case VT_BOOL: n = entry.boolVal; break;
    case VT_I4: n = entry.lVal; break;
    case VT_INT: n = entry.intVal; break;
    default: return -1;
  }
  // -1 is kept for "absent".
  return n == -1 ? -2 : n;
}

bool QLxVrnUtils::InitialOptionsFromRegistry(NameValueMap* map) {
  // Outside an API call the map is not consulted.
  if (!ZOxUtil::GetInAPICall()) return true;
  if (!map) return false;
  int initial = ReadAPIOptionAsInt(map, CComBSTR(L"InitialFromRegistry"));
  // Zero and absent both give false; a true boolean passes as -2.
  return initial != -1 && initial != 0;
}
