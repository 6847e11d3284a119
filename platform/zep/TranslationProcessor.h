#pragma once
// Runs one translation: takes what a producer reads and hands it to a
// consumer, and reports the run's events to the consumer's listener.
//
//  1. Make it from the host's product information, the producer, the consumer
//     and the processor options; it owns none of them, and they must outlive
//     it.
//  2. DisableMultiThread(false) if wanted, before Process.
//  3. Process(): asks the consumer for its listener, delivers a
//     TranslationStartEvent, calls BeginProcess, lets the producer push its
//     objects (each to the Consume overload of its type) and events (each to
//     the listener), calls EndProcess, delivers a TranslationEndEvent carrying
//     the result, and returns the producer's result. Without a producer or a
//     consumer it does nothing and returns false.
// Every event it delivers is deleted once the listener returns.
// The run happens on the calling thread. The options are kept for whoever
// reads them; objects are not filtered by them here.
#include "platform/zep/HostProductInfo.h"

namespace ZEP {

class IProducer;
class IConsumer;
class ProcessorOptions;

class TranslationProcessor {
 public:
  TranslationProcessor(const HostProductInfo& hostInfo, IProducer* producer, IConsumer* consumer,
                       ProcessorOptions* options);
  TranslationProcessor(const TranslationProcessor&) = delete;
  TranslationProcessor& operator=(const TranslationProcessor&) = delete;
  virtual ~TranslationProcessor();

  void DisableMultiThread(bool disable);
  bool Process();

 private:
  HostProductInfo m_hostInfo;
  IProducer* m_producer;
  IConsumer* m_consumer;
  ProcessorOptions* m_options;
  bool m_multiThreadDisabled = false;
};

}  // namespace ZEP
