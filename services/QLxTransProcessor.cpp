/*
 * Runs a translation with objects fetched from overridable getters and can separately build a
 * preview of the same file. Translate lets PreTranslate collect those objects and build the
 * framework processor, which Process then runs. The preview path uses only the two supports, the
 * file name and the document, so it needs no PreTranslate, but it gives null after Reset has
 * cleared the supports.
 */
#include "services/QLxTransProcessor.h"

#include "services/QLxZEPUtils.h"

QLxTransProcessor::OwnedObject::~OwnedObject() = default;

QLxTransProcessor::QLxTransProcessor(YKxHolmgateSupport* source, YKxHolmgateSupport* target,
                                     const wchar_t* fileName, YKxSceneDoc* document)
    : m_source(source), m_target(target) {
  Initialize(fileName, document);
}

QLxTransProcessor::QLxTransProcessor(const QLxTransProcessor& other) = default;
QLxTransProcessor& QLxTransProcessor::operator=(const QLxTransProcessor& other) = default;

QLxTransProcessor::~QLxTransProcessor() { Reset(); }

ZEP::BaseOptions* QLxTransProcessor::GetProducerOptions() { return nullptr; }
void QLxTransProcessor::SetProducerOptions() {}
ZEP::IProducer* QLxTransProcessor::GetProducer() { return nullptr; }
ZEP::IConsumer* QLxTransProcessor::GetConsumer() { return nullptr; }
ZEP::ProcessorOptions* QLxTransProcessor::GetProcessorOptions() { return nullptr; }

void QLxTransProcessor::Initialize(const wchar_t* fileName, YKxSceneDoc* document) {
  // Only the pointer is kept, so the caller's text must outlive every later use of the file name.
  m_fileName = fileName;
  m_document = document;
  if (!m_target) m_target = YKxHolmgateSupport::GetSupport(YKxHolmgateSupport::FCADTransServerGuid);
}

void QLxTransProcessor::Reset() {
  m_producerOptions = nullptr;
  m_source = nullptr;
  m_target = nullptr;
  m_processor.reset();
  m_owned.reset();
  m_flag = false;
}

bool QLxTransProcessor::PreTranslate() {
  if (!(m_producerOptions = GetProducerOptions())) return false;
  if (!(m_producer = GetProducer())) return false;
  // The options and the producer are both stored by now, so an override can reach them through the
  // stored getters.
  SetProducerOptions();
  if (!(m_consumer = GetConsumer())) return false;
  if (!(m_processorOptions = GetProcessorOptions())) return false;
  m_processor = std::make_shared<ZEP::TranslationProcessor>(QLxZEPUtils::GetHostProductInfo(), m_producer,
                                                            m_consumer, m_processorOptions);
  m_processor->DisableMultiThread(false);
  return true;
}

bool QLxTransProcessor::Process() { return m_processor ? m_processor->Process() : false; }

// The short circuit matters: a failed PreTranslate leaves a processor from an earlier run in
// place, and that one must not run again.
bool QLxTransProcessor::Translate() { return PreTranslate() && Process(); }

JLxRootDerivedNode* QLxTransProcessor::InitiatePreview() {
  if (!m_source || !m_target) return nullptr;
  YKxPreviewObject* preview = m_source->CreatePreviewObject(m_fileName, m_document);
  if (!preview) return nullptr;
  // The mode is set before the target builds its node from the preview object. That object is only
  // an intermediate and is deleted here, whether or not a node came back.
  preview->SetPreviewMode(m_source->GetPreviewMode());
  JLxRootDerivedNode* node = m_target->CreatePreviewNode(m_fileName, preview, m_document, 0);
  delete preview;
  return node;
}
