#include "ExampleProcessor.h"

#include "services/QLxZEPUtils.h"

// No supports: the target is the host's own translation server, found by the
// library; the file name is the translator's, which outlives the processor.
ExampleProcessor::ExampleProcessor(ExampleTranslator& translator)
    : QLxTransProcessor(nullptr, nullptr, translator.GetInputFile().c_str(), translator.GetDocument()),
      m_translator(translator) {}

ZEP::ProcessorOptions* ExampleProcessor::GetProcessorOptions() {
  // Solids, surfaces, curves, ... as the user chose them.
  QLxZEPUtils::SetProcessorOption(m_translator.GetOptionsMgr(), &m_processorOptions);
  return &m_processorOptions;
}
