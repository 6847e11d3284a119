#pragma once
// Walks a source through its producer and reports what it holds to a
// file-reference consumer, on the translation processor's run loop (the
// consumer's listener hears the run's events; BeginProcess, the objects,
// EndProcess). It owns none of the three objects it is given.
// Process returns the producer's result; without a producer or a consumer it
// does nothing and returns false. standin::FailNext("FileReferenceCrawler::Process")
// makes Process throw a ZEP::Exception before the run. Each run writes the
// journal line "Process FileReferenceCrawler".
namespace ZEP {

class IProducer;
class IFileReferenceConsumer;

class FileReferenceCrawlerOptions {
 public:
  FileReferenceCrawlerOptions() = default;
  virtual ~FileReferenceCrawlerOptions();
};

class FileReferenceCrawler {
 public:
  FileReferenceCrawler(IProducer* producer, IFileReferenceConsumer* consumer, FileReferenceCrawlerOptions* options);
  FileReferenceCrawler(const FileReferenceCrawler&) = delete;
  FileReferenceCrawler& operator=(const FileReferenceCrawler&) = delete;
  virtual ~FileReferenceCrawler();

  bool Process();

 private:
  IProducer* m_producer;
  IFileReferenceConsumer* m_consumer;
  FileReferenceCrawlerOptions* m_options;
};

}  // namespace ZEP
