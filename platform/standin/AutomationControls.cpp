/*
 * Lets tests build and read name/value maps and adjust how a document's automation object answers.
 * Maps are filled through IDispatch, as an outside caller would do it, but read back directly from
 * the concrete object. The document setters write into settings held by the document itself and
 * ignore a null document.
 */
#include "platform/standin/AutomationControls.h"

#include "platform/automation/AutomationObjects.h"
#include "platform/automation/NameValueMapObject.h"
#include "platform/yk/YKxSceneDoc.h"

namespace standin::detail {

struct DocAutomationAccess {
  // Returns a reference, so what the setters assign lands in the document and not in a copy.
  static AutomationDocumentHost::Settings& Settings(YKxSceneDoc& document) {
    return document.m_automation.GetSettings();
  }
};

}  // namespace standin::detail

namespace standin {

CComPtr<NameValueMap> NewNameValueMap(const std::vector<NameValueEntry>& entries) {
  CComPtr<NameValueMap> map;
  // Attach takes over the new object's first reference without adding another.
  map.Attach(new NameValueMapObject);
  for (const NameValueEntry& entry : entries) {
    CComVariant args[2];
    // IDispatch takes arguments last to first, so the name, Add's first argument, goes in args[1]
    // and the value in args[0]. Passing the length keeps any embedded null characters in the name.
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
  // The cast gives null both for a null map and for another implementation of the interface, so
  // both return an empty list.
  auto* object = dynamic_cast<NameValueMapObject*>(map);
  if (!object) return entries;
  for (const NameValueMapObject::Entry& entry : object->Entries()) entries.push_back({entry.name, entry.value});
  return entries;
}

void SetAutomationDocumentAvailable(YKxSceneDoc* doc, bool available) {
  if (doc) detail::DocAutomationAccess::Settings(*doc).available = available;
}

void SetAutomationDocumentType(YKxSceneDoc* doc, LONG type) {
  if (doc) detail::DocAutomationAccess::Settings(*doc).type = type;
}

void SetReferencedDocuments(YKxSceneDoc* doc, std::vector<YKxSceneDoc*> referenced) {
  if (!doc) return;
  auto& held = detail::DocAutomationAccess::Settings(*doc).referenced;
  // Replaces the earlier list instead of adding to it; an empty vector clears it.
  held.assign(referenced.begin(), referenced.end());
}

void FailAutomationMember(YKxSceneDoc* doc, DISPID member) {
  // Adds to the members already failing, so calls for different members accumulate.
  if (doc) detail::DocAutomationAccess::Settings(*doc).failingMembers.insert(member);
}

void SetInternalDocumentInterface(YKxSceneDoc* doc, InternalDocumentInterface state) {
  if (!doc) return;
  using Internal = AutomationDocumentHost::InternalInterface;
  // Translates the public enum into the host's own; a state other than Missing or Failing becomes
  // Present.
  detail::DocAutomationAccess::Settings(*doc).internalInterface =
      state == InternalDocumentInterface::Missing   ? Internal::Missing
      : state == InternalDocumentInterface::Failing ? Internal::Failing
                                                    : Internal::Present;
}

void SetAutomationDocumentModel(YKxSceneDoc* doc, AutomationDocumentModel model) {
  if (doc) detail::DocAutomationAccess::Settings(*doc).model = std::move(model);
}

IUnknown* AutomationApplication() { return AutomationApplicationObject(); }

}  // namespace standin
