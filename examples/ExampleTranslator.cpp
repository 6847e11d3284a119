/*
 * Equips the base translator object with producer, consumer and options during construction.
 */
#include "ExampleTranslator.h"

#include "ExampleModel.h"

ExampleTranslator::ExampleTranslator(const std::wstring& inputFile, const std::wstring& missingReference,
                                     QLxOptionsManager* options)
    // No document yet: the import makes its own.
    : QLxTranslatorObject(inputFile.c_str(), nullptr), m_consumer(new ExamplePartConsumer) {
  // release() hands the producer over, since the base class owns it.
  SetProducer(ExampleModel::MakeProducer(missingReference).release());
  SetConsumer(m_consumer);
  SetOptionsMgr(options);
}
