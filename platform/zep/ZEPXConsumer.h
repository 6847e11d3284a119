#pragma once
// The framework's packed-file ("ZEPX") consumer: it keeps every file, part,
// assembly and instance it consumes (ModelRecord.h) and writes them in the
// packed form to its output file at EndProcess. ZEPXProducer reads them back.
// The options (the extension-data kinds it supports) are the caller's.
// EndProcess journals "ZEPXConsumer::EndProcess(<file>)"; it writes nothing
// when forced (standin::FailNext("ZEPXConsumer::EndProcess")) or when the file
// cannot be made; Written() tells whether the last EndProcess wrote it.
#include <vector>

#include "platform/zep/ConsumerOptions.h"
#include "platform/zep/IConsumer.h"
#include "platform/zep/IdSet.h"
#include "platform/zep/ModelRecord.h"

namespace ZEP {

class ZEPXConsumerOptions : public ConsumerOptions {
 public:
  IdSet& SupportedExtensions() { return m_supportedExtensions; }
  const IdSet& SupportedExtensions() const { return m_supportedExtensions; }

 private:
  IdSet m_supportedExtensions;
};

class ZEPXConsumer : public IConsumer {
 public:
  ZEPXConsumer(ZEPXConsumerOptions* options, const UTF16String& outputFile);

  void EndProcess() override;
  ConsumptionResultEnum Consume(IPart* part) override;
  ConsumptionResultEnum Consume(IFile* file) override;
  ConsumptionResultEnum Consume(IAssembly* assembly) override;
  ConsumptionResultEnum Consume(IInstance* instance) override;

  ZEPXConsumerOptions* Options() const { return m_options; }
  const UTF16String& OutputFile() const { return m_outputFile; }
  bool Written() const { return m_written; }

 private:
  ZEPXConsumerOptions* m_options;
  UTF16String m_outputFile;
  std::vector<RecordedObject> m_objects;
  bool m_written = false;
};

}  // namespace ZEP
