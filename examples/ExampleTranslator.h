#pragma once
// The example importer's translator object: it holds the input file, its
// scripted producer (ExampleModel), the part-document consumer and the options
// manager for one translation.
//  1. ExampleTranslator translator(input, missingReference, &options);
//  2. an ExampleProcessor over it runs the translation;
//  3. Consumer() then gives the document, the object ids and the events.
// The object owns producer and consumer (through QLxTranslatorObject); the
// options manager stays the caller's.
#include <string>

#include "ExamplePartConsumer.h"
#include "services/QLxTranslatorObject.h"

class ExampleTranslator : public QLxTranslatorObject {
 public:
  // The report shows this translation type's text as the input file's Type.
  static constexpr int kTranslationType = 3;

  ExampleTranslator(const std::wstring& inputFile, const std::wstring& missingReference,
                    QLxOptionsManager* options);
  ExampleTranslator(const ExampleTranslator&) = delete;
  ExampleTranslator& operator=(const ExampleTranslator&) = delete;

  int GetTranslationType() override { return kTranslationType; }
  ExamplePartConsumer& Consumer() { return *m_consumer; }

 private:
  ExamplePartConsumer* m_consumer;  // owned by the base class
};
