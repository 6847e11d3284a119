/*
 * Writes translated models to files and reads them back. The two consumers turn each object they
 * are given into a RecordedObject and write the whole list only in EndProcess, one packed and one
 * as XML. FileModelProducer goes the other way: Read fills a list of records, which Produce
 * restores and pushes to the sink and QueryFile merely inspects.
 */
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/zep/ConsumerOptions.h"
#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/FileException.h"
#include "platform/zep/FileProducers.h"
#include "platform/zep/IAssembly.h"
#include "platform/zep/IFile.h"
#include "platform/zep/IInstance.h"
#include "platform/zep/IPart.h"
#include "platform/zep/XMLConsumer.h"
#include "platform/zep/ZEPXConsumer.h"

namespace ZEP {
namespace {
const standin::detail::FailurePoint g_fails{"ZEPXConsumer::EndProcess", "XMLConsumer::EndProcess"};

template <class Object>
ConsumptionResultEnum Keep(std::vector<RecordedObject>& objects, Object* object) {
  // A null object is skipped without adding a record, so the list holds real objects only, in the
  // order consumed.
  if (!object) return kConsumeSkip;
  objects.push_back(RecordedObject::Of(*object));
  return kConsumeContinue;
}

std::string Named(const char* call, const UTF16String& file) {
  return std::string(call) + "(" + UTF8String(file).str() + ")";
}
}  // namespace

ConsumerOptions::~ConsumerOptions() = default;

ZEPXConsumer::ZEPXConsumer(ZEPXConsumerOptions* options, const UTF16String& outputFile)
    : m_options(options), m_outputFile(outputFile) {}
ConsumptionResultEnum ZEPXConsumer::Consume(IPart* part) { return Keep(m_objects, part); }
ConsumptionResultEnum ZEPXConsumer::Consume(IFile* file) { return Keep(m_objects, file); }
ConsumptionResultEnum ZEPXConsumer::Consume(IAssembly* assembly) { return Keep(m_objects, assembly); }
ConsumptionResultEnum ZEPXConsumer::Consume(IInstance* instance) { return Keep(m_objects, instance); }

void ZEPXConsumer::EndProcess() {
  standin::detail::Record(Named("ZEPXConsumer::EndProcess", m_outputFile));
  // The conditions are tested left to right, so a forced failure or an empty file name leaves
  // m_written false and no file is touched. The journal line above is written in either case.
  m_written = !standin::detail::ShouldFail("ZEPXConsumer::EndProcess") && !m_outputFile.empty() &&
              WriteModelFile(m_outputFile.ToWString(), PackModel(m_objects));
}

XMLConsumer::XMLConsumer(XMLConsumerOptions* options, const UTF16String& outputFile)
    : m_options(options), m_outputFile(outputFile) {}
ConsumptionResultEnum XMLConsumer::Consume(IPart* part) { return Keep(m_objects, part); }
ConsumptionResultEnum XMLConsumer::Consume(IFile* file) { return Keep(m_objects, file); }
ConsumptionResultEnum XMLConsumer::Consume(IAssembly* assembly) { return Keep(m_objects, assembly); }
ConsumptionResultEnum XMLConsumer::Consume(IInstance* instance) { return Keep(m_objects, instance); }

void XMLConsumer::EndProcess() {
  standin::detail::Record(Named("XMLConsumer::EndProcess", m_outputFile));
  m_written = !standin::detail::ShouldFail("XMLConsumer::EndProcess") && !m_outputFile.empty() &&
              WriteXmlModel(m_objects, m_outputFile.ToWString());
}

int FileModelProducer::Read(std::vector<RecordedObject>& objects) const {
  std::string bytes;
  const int state = ReadModelFile(m_inputFile.ToWString(), bytes);
  // A non-zero state goes back unchanged; content that is read but does not parse becomes 2 below.
  if (state != 0) return state;
  if (m_packed) return UnpackModel(bytes, objects) ? 0 : 2;
  // The XML form is read again by file name, so bytes serves only the packed branch.
  return ReadXmlModel(m_inputFile.ToWString(), objects) ? 0 : 2;
}

bool FileModelProducer::Produce(IProductionSink& sink) {
  standin::detail::Record(Named((std::string(m_name) + "::Produce").c_str(), m_inputFile));
  std::vector<RecordedObject> objects;
  const int state = Read(objects);
  if (state != 0) {
    // State 1 is kFileNotFound. State 2 has no enumerator, but the cast is valid because the enum
    // has a fixed 32-bit underlying type. The event clones the temporary exception, so it may
    // outlive this statement.
    sink.PushEvent(new ExceptionEvent(
        FileException(static_cast<FileException::FileErrorCodeEnum>(state), m_inputFile, kComponentRoleProducer)));
    return false;
  }
  for (const RecordedObject& record : objects) {
    // The producer owns each restored object and the sink gets a plain pointer, which stays valid
    // while the producer lives, even when the vector grows. A second Produce appends to the list.
    m_produced.push_back(record.Restore());
    sink.PushObject(m_produced.back().get());
  }
  return true;
}

std::unique_ptr<FileQueryResult> FileModelProducer::QueryFile() {
  std::vector<RecordedObject> objects;
  const int state = Read(objects);
  if (state != 0)
    throw FileException(static_cast<FileException::FileErrorCodeEnum>(state), m_inputFile, kComponentRoleProducer);
  auto query = std::make_unique<FileQueryResult>();
  bool assembly = false;
  // One record of kind 'A' is enough: ten records with a single 'A' give 1, while none, or an
  // empty list, gives 0.
  for (const RecordedObject& r : objects) assembly = assembly || r.kind == 'A';
  query->SetAssembly(assembly ? 1 : 0);
  return query;
}

}  // namespace ZEP
