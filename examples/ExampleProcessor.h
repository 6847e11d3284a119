#pragma once
// The example importer's processor: it gives the library's translation run the
// translator's producer and consumer, producer options and processor options
// whose object filter follows the translator's options.
//  1. ExampleProcessor processor(translator);  // the translator outlives it
//  2. processor.Translate(): builds the framework's processor and runs it once.
#include "ExampleTranslator.h"
#include "platform/zep/BaseOptions.h"
#include "platform/zep/ProcessorOptions.h"
#include "services/QLxTransProcessor.h"

class ExampleProcessor : public QLxTransProcessor {
 public:
  explicit ExampleProcessor(ExampleTranslator& translator);

  ZEP::BaseOptions* GetProducerOptions() override { return &m_producerOptions; }
  // A real producer takes its format's options here; the scripted one reads none.
  void SetProducerOptions() override {}
  ZEP::IProducer* GetProducer() override { return m_translator.GetProducer(); }
  ZEP::IConsumer* GetConsumer() override { return m_translator.GetConsumer(); }
  ZEP::ProcessorOptions* GetProcessorOptions() override;

 private:
  ExampleTranslator& m_translator;
  ZEP::BaseOptions m_producerOptions;
  ZEP::ProcessorOptions m_processorOptions;
};
