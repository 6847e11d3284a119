#pragma once
// The collection an automation document gives for its referenced documents:
// the documents as they were when it was asked for, in order (see
// AutomationDocument.h for its members). It holds a reference to the
// automation document that gave it, whose failure settings and life it
// follows: once that document is gone, Count and Item answer E_UNEXPECTED.
// An item whose document has died answers E_UNEXPECTED, one whose document
// offers no automation object E_FAIL.
#include <vector>

#include "platform/com/DispatchObject.h"
#include "platform/nhe/NHeRef.h"

class AutomationDocumentObject;
class YKxSceneDoc;

class ReferencedDocumentsObject : public DispatchObject<IDispatch> {
 public:
  ReferencedDocumentsObject(AutomationDocumentObject* owner, std::vector<NHeRef<YKxSceneDoc>> documents);

  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argError) override;

 private:
  ~ReferencedDocumentsObject() override;

  HRESULT item(DISPPARAMS* params, VARIANT* result, UINT* argError);

  AutomationDocumentObject* m_owner;  // one reference held
  std::vector<NHeRef<YKxSceneDoc>> m_documents;
};
