#pragma once
// Test controls of the host's automation objects.
//
// A name/value map as an automation caller hands one in:
//   CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"InitialFromRegistry", CComVariant(1)}});
//   ... the library reads and writes it through IDispatch ...
//   standin::NameValueMapEntries(map) lists what it holds, in order.
// Its members fail by name with FailNext (NameValueMap.h).
#include <string>
#include <vector>

#include "platform/automation/AutomationDocumentModel.h"
#include "platform/automation/NameValueMap.h"
#include "platform/com/CComPtr.h"
#include "platform/com/CComVariant.h"

class YKxSceneDoc;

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

// --- A document's automation object (YKxSceneDoc::GetIDispatch) ---------------
// Set on the document, so each document starts afresh and the settings go with
// it (standin::Reset closes every document).
//  - available: whether GetIDispatch gives the object (default true);
//  - type: what the Type member answers (by default 0x3002 for a part,
//    0x3003 for an assembly, 0 for any other kind);
//  - referenced documents: what a new ReferencedDocuments collection holds, in
//    order; they may form cycles, and a document may reference itself;
//  - a failing member answers E_FAIL on every call from now on; the collection
//    members DISPID_Documents_Count and DISPID_VALUE fail on every collection
//    the document gives;
//  - the internal-document interface: Missing answers QueryInterface with
//    E_NOINTERFACE, Failing makes GetInternalDocument answer E_FAIL and null.
void SetAutomationDocumentAvailable(YKxSceneDoc* doc, bool available);
void SetAutomationDocumentType(YKxSceneDoc* doc, LONG type);
void SetReferencedDocuments(YKxSceneDoc* doc, std::vector<YKxSceneDoc*> referenced);
void FailAutomationMember(YKxSceneDoc* doc, DISPID member);
enum class InternalDocumentInterface { Present, Missing, Failing };
void SetInternalDocumentInterface(YKxSceneDoc* doc, InternalDocumentInterface state);

// What the document's dual members show (AutomationDocumentModel.h): bodies,
// occurrences, units, internal name, building origin, ground plane. Objects
// handed out before keep what they were made from.
void SetAutomationDocumentModel(YKxSceneDoc* doc, AutomationDocumentModel model);

// The process-wide automation application every document gives (it outlives
// Reset); without a new reference.
IUnknown* AutomationApplication();

}  // namespace standin
