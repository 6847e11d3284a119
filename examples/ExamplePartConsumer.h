#pragma once
// The example importer's consumer: it writes the model into a new part
// document of the host. The first part creates the document (the host owns
// it); each part is taken inside one transaction of the document, and the
// framework ids of its bodies are noted under the part's name, which is how
// the report finds the kernel's messages of each component.
//  1. The processor drives it (listener, BeginProcess, Consume, EndProcess).
//  2. After the run: Document() (null when the host made none), ObjectIds(),
//     Listener().
#include <map>
#include <string>
#include <vector>

#include "ExampleEventListener.h"
#include "platform/win/WinTypes.h"
#include "platform/zep/IConsumer.h"
#include "platform/zep/UTF8String.h"

class KYxPartDoc;

class ExamplePartConsumer : public ZEP::IConsumer {
 public:
  using ObjectIds = std::map<std::wstring, std::vector<ZEP::UTF8String>>;

  ZEP::ITranslationEventListener* TranslationEventListener() override { return &m_listener; }
  void EndProcess() override;
  ZEP::ConsumptionResultEnum Consume(ZEP::IPart* part) override;

  KYxPartDoc* Document() const { return m_document; }
  const ObjectIds& GetObjectIds() const { return m_objectIds; }
  ExampleEventListener& Listener() { return m_listener; }

 private:
  KYxPartDoc* m_document = nullptr;
  bool m_inTransaction = false;
  DWORD m_transaction = 0;
  ObjectIds m_objectIds;
  ExampleEventListener m_listener;
};
