#pragma once
// A producer reads a model (a file format, the host's document) and offers it
// to the framework object by object. The translator creates it, hands it its
// options and owns it; the processor only calls Produce.
//
// Produce pushes every object and event of the run into `sink`, in the order
// the consumer should see them, and returns whether the run succeeded.
// QueryFile tells about the file before any run: a new result the caller owns,
// or null when the producer answers no queries (the base behaviour). It may
// throw a ZEP::Exception when the file cannot be read.
#include <memory>

#include "platform/zep/FileQueryResult.h"
#include "platform/zep/IProductionSink.h"

namespace ZEP {

class IProducer {
 public:
  virtual ~IProducer();

  virtual bool Produce(IProductionSink& sink) = 0;
  virtual std::unique_ptr<FileQueryResult> QueryFile();
};

}  // namespace ZEP
