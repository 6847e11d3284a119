#pragma once
// The framework's producers over the files its consumers write: ZEPXProducer
// reads the packed form, XMLProducer the XML form (ModelRecord.h); each refuses
// the other kind. Both take default options of their kind (the caller's) and an
// input file. Produce pushes the recorded objects back in order and answers
// true; for a missing input it pushes a ZEP::FileException of code 1 with the
// file's name, for one it cannot read (unreadable, truncated, other kind) one of
// code 2, and answers false. QueryFile throws those same exceptions; otherwise
// it answers the assembly flag (specified: 1 when the file holds an assembly).
// Produce journals "ZEPXProducer::Produce(<file>)" / "XMLProducer::Produce(<file>)".
#include <memory>
#include <vector>

#include "platform/zep/BaseOptions.h"
#include "platform/zep/IProducer.h"
#include "platform/zep/ModelRecord.h"

namespace ZEP {

class ZEPXProducerOptions : public BaseOptions {};
class XMLProducerOptions : public BaseOptions {};

class FileModelProducer : public IProducer {
 public:
  bool Produce(IProductionSink& sink) override;
  std::unique_ptr<FileQueryResult> QueryFile() override;
  const UTF16String& InputFile() const { return m_inputFile; }

 protected:
  FileModelProducer(const char* name, bool packed, const UTF16String& inputFile)
      : m_name(name), m_packed(packed), m_inputFile(inputFile) {}

 private:
  // 0 read, 1 missing, 2 unreadable.
  int Read(std::vector<RecordedObject>& objects) const;

  const char* m_name;
  bool m_packed;
  UTF16String m_inputFile;
  std::vector<std::unique_ptr<IObject>> m_produced;  // kept alive for the consumer
};

class ZEPXProducer : public FileModelProducer {
 public:
  ZEPXProducer(ZEPXProducerOptions* options, const UTF16String& inputFile)
      : FileModelProducer("ZEPXProducer", true, inputFile), m_options(options) {}
  ZEPXProducerOptions* Options() const { return m_options; }

 private:
  ZEPXProducerOptions* m_options;
};

class XMLProducer : public FileModelProducer {
 public:
  XMLProducer(XMLProducerOptions* options, const UTF16String& inputFile)
      : FileModelProducer("XMLProducer", false, inputFile), m_options(options) {}
  XMLProducerOptions* Options() const { return m_options; }

 private:
  XMLProducerOptions* m_options;
};

}  // namespace ZEP
