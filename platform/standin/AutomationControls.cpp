#include "platform/standin/AutomationControls.h"

#include "platform/automation/NameValueMapObject.h"

namespace standin {

CComPtr<NameValueMap> NewNameValueMap(const std::vector<NameValueEntry>& entries) {
  CComPtr<NameValueMap> map;
  map.Attach(new NameValueMapObject);
  for (const NameValueEntry& entry : entries) {
    CComVariant args[2];
    args[1] = CComBSTR(static_cast<int>(entry.name.size()), entry.name.c_str());
    args[0] = entry.value;
    DISPPARAMS params{args, nullptr, 2, 0};
    map->Invoke(DISPID_NameValueMap_Add, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr,
                nullptr, nullptr);
  }
  return map;
}

std::vector<NameValueEntry> NameValueMapEntries(NameValueMap* map) {
  std::vector<NameValueEntry> entries;
  auto* object = dynamic_cast<NameValueMapObject*>(map);
  if (!object) return entries;
  for (const NameValueMapObject::Entry& entry : object->Entries()) entries.push_back({entry.name, entry.value});
  return entries;
}

}  // namespace standin
