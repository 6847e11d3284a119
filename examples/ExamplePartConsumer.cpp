#include "ExamplePartConsumer.h"

#include "document/QLxVrnUtils.h"
#include "ExampleModel.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/zep/IPart.h"

ZEP::ConsumptionResultEnum ExamplePartConsumer::Consume(ZEP::IPart* part) {
  if (!part) return ZEP::kConsumeSkip;
  if (!m_document) {
    m_document = QLxVrnUtils::CreatePartDoc(false);
    // Without a document nothing more can be written.
    if (!m_document) return ZEP::kConsumeStop;
  }
  // One transaction holds everything the import adds to the document, so the
  // user undoes the import in one step.
  QLxVrnUtils::StartSingletonTransaction(m_document, m_inTransaction, m_transaction);

  // Here a real consumer builds the part's bodies in the document. Their
  // framework ids, noted under the part's name, let the report place the
  // kernel's conversion messages.
  std::vector<ZEP::UTF8String>& ids = m_objectIds[part->Label().ToWString()];
  if (const auto* example = dynamic_cast<const ExamplePart*>(part))
    ids.insert(ids.end(), example->BodyIds().begin(), example->BodyIds().end());
  else
    ids.push_back(part->Id());
  return ZEP::kConsumeContinue;
}

void ExamplePartConsumer::EndProcess() { QLxVrnUtils::StopSingletonTransaction(m_inTransaction, m_transaction); }
