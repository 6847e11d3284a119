#pragma once
// What a host document keeps of its automation side: its automation object
// (AutomationDocument.h), made on first use, and how a test set that side up
// (platform/standin/AutomationControls.h). Each document owns one.
//  1. GetIDispatch(false) gives the object without a new reference, making it
//     on first use; GetIDispatch(true) adds a reference for the caller. Null
//     while a test made automation unavailable.
//  2. When the document dies, the object (which others may still hold) forgets
//     it, so every member then fails with E_UNEXPECTED, and the document's own
//     reference is released.
#include <optional>
#include <set>
#include <vector>

#include "platform/automation/AutomationDocumentModel.h"
#include "platform/com/ComTypes.h"
#include "platform/nhe/NHeRef.h"

struct IDispatch;
class AutomationDocumentObject;
class YKxSceneDoc;

class AutomationDocumentHost {
 public:
  enum class InternalInterface { Present, Missing, Failing };
  struct Settings {
    bool available = true;
    std::optional<LONG> type;  // none: from the document's kind
    std::vector<NHeRef<YKxSceneDoc>> referenced;
    std::set<DISPID> failingMembers;
    InternalInterface internalInterface = InternalInterface::Present;
    AutomationDocumentModel model;
  };

  explicit AutomationDocumentHost(YKxSceneDoc* document) : m_document(document) {}
  ~AutomationDocumentHost();
  AutomationDocumentHost(const AutomationDocumentHost&) = delete;
  AutomationDocumentHost& operator=(const AutomationDocumentHost&) = delete;

  IDispatch* GetIDispatch(bool addRef);
  YKxSceneDoc* Document() const { return m_document; }
  Settings& GetSettings() { return m_settings; }
  const Settings& GetSettings() const { return m_settings; }

 private:
  YKxSceneDoc* m_document;
  AutomationDocumentObject* m_object = nullptr;
  Settings m_settings;
};
