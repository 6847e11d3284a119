#pragma once
// Test controls of the host's automation objects.
//
// A name/value map as an automation caller hands one in:
//   CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"InitialFromRegistry", CComVariant(1)}});
//   ... the library reads and writes it through IDispatch ...
//   standin::NameValueMapEntries(map) lists what it holds, in order.
#include <string>
#include <vector>

#include "platform/automation/NameValueMap.h"
#include "platform/com/CComPtr.h"
#include "platform/com/CComVariant.h"

namespace standin {

struct NameValueEntry {
  std::wstring name;
  CComVariant value;
};

// A new map holding the entries in order (a later entry of a name already
// given is dropped, as Add would refuse it); the caller holds its one reference.
CComPtr<NameValueMap> NewNameValueMap(const std::vector<NameValueEntry>& entries = {});
// Copies of the entries of a map that NewNameValueMap made, in order; empty for
// null or any other object.
std::vector<NameValueEntry> NameValueMapEntries(NameValueMap* map);

}  // namespace standin
