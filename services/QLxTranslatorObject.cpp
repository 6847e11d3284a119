/*
 * Gives a translator object its starting state, with the output name derived from the input name
 * and the version taken from the running software, and handles shared ownership of the producer
 * and consumer.
 */
#include "services/QLxTranslatorObject.h"

#include "platform/yk/YKxOpenFutureCADSupport.h"

QLxTranslatorObject::QLxTranslatorObject(const wchar_t* inputFile, YKxSceneDoc* document)
    : m_inputFile(inputFile ? inputFile : L""),
      m_outputFile(YKxOpenFutureCADSupport::GetTempBaseFileName(m_inputFile) + L".zepxz"),
      m_document(document),
      m_varnholtVersion(ZOxVersionInfo::Software(false).MajorRelease()) {}

QLxTranslatorObject::QLxTranslatorObject(const QLxTranslatorObject& other) = default;
QLxTranslatorObject& QLxTranslatorObject::operator=(const QLxTranslatorObject& other) = default;

// Releases the producer before the consumer; plain member destruction would run the other way
// round. While another copy exists, each reset only drops this object's share.
QLxTranslatorObject::~QLxTranslatorObject() {
  m_producer.reset();
  m_consumer.reset();
}

ZEP::IProducer* QLxTranslatorObject::GetProducer() { return m_producer.get(); }
ZEP::IConsumer* QLxTranslatorObject::GetConsumer() { return m_consumer.get(); }
QLxOptionsManager* QLxTranslatorObject::GetOptionsMgr() { return m_options; }
void QLxTranslatorObject::SetOptionsMgr(QLxOptionsManager* options) { m_options = options; }
ZOxGUID QLxTranslatorObject::GetGuid() { return ZOxGUID{}; }
int QLxTranslatorObject::GetTranslationType() { return 0; }
