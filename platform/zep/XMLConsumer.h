#pragma once
// The framework's XML consumer: it keeps every file, part, assembly and
// instance it consumes (ModelRecord.h) and writes them as XML (through the
// utility library's XML element) to its output file at EndProcess.
// XMLProducer reads them back. The options (five save flags, off at first, and
// the extension-data kinds it takes) are the caller's.
// EndProcess journals "XMLConsumer::EndProcess(<file>)"; it writes nothing when
// forced (standin::FailNext("XMLConsumer::EndProcess")) or when the file cannot
// be made; Written() tells whether the last EndProcess wrote it.
#include <vector>

#include "platform/zep/ConsumerOptions.h"
#include "platform/zep/IConsumer.h"
#include "platform/zep/IdSet.h"
#include "platform/zep/ModelRecord.h"

namespace ZEP {

class XMLConsumerOptions : public ConsumerOptions {
 public:
  void SetSaveGeometry(bool on) { m_saveGeometry = on; }
  void SetSaveLustrinMaterials(bool on) { m_saveLustrinMaterials = on; }
  void SetSaveTextureImages(bool on) { m_saveTextureImages = on; }
  void SetSaveSAT(bool on) { m_saveSAT = on; }
  void SetSaveSATAsBinary(bool on) { m_saveSATAsBinary = on; }
  bool SaveGeometry() const { return m_saveGeometry; }
  bool SaveLustrinMaterials() const { return m_saveLustrinMaterials; }
  bool SaveTextureImages() const { return m_saveTextureImages; }
  bool SaveSAT() const { return m_saveSAT; }
  bool SaveSATAsBinary() const { return m_saveSATAsBinary; }
  IdSet& ExtensionDataIds() { return m_extensionDataIds; }
  const IdSet& ExtensionDataIds() const { return m_extensionDataIds; }

 private:
  bool m_saveGeometry = false;
  bool m_saveLustrinMaterials = false;
  bool m_saveTextureImages = false;
  bool m_saveSAT = false;
  bool m_saveSATAsBinary = false;
  IdSet m_extensionDataIds;
};

class XMLConsumer : public IConsumer {
 public:
  XMLConsumer(XMLConsumerOptions* options, const UTF16String& outputFile);

  void EndProcess() override;
  ConsumptionResultEnum Consume(IPart* part) override;
  ConsumptionResultEnum Consume(IFile* file) override;
  ConsumptionResultEnum Consume(IAssembly* assembly) override;
  ConsumptionResultEnum Consume(IInstance* instance) override;

  XMLConsumerOptions* Options() const { return m_options; }
  const UTF16String& OutputFile() const { return m_outputFile; }
  bool Written() const { return m_written; }

 private:
  XMLConsumerOptions* m_options;
  UTF16String m_outputFile;
  std::vector<RecordedObject> m_objects;
  bool m_written = false;
};

}  // namespace ZEP
