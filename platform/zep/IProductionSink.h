#pragma once
// Where a producer puts what it reads during a run; the processor gives the
// producer one (IProducer::Produce).
//  - PushObject hands one object to the consumer (through the Consume overload
//    of its type) and returns the consumer's answer. The producer keeps
//    owning the object, and keeps it alive until the producer is destroyed:
//    consumers may hold on to object pointers until the run has ended.
//  - PushEvent hands over an event: the sink owns it from then on, delivers it
//    to the consumer's listener and deletes it.
#include "platform/zep/IConsumer.h"

namespace ZEP {

class IObject;
class Event;

class IProductionSink {
 public:
  virtual ~IProductionSink();

  virtual ConsumptionResultEnum PushObject(IObject* object) = 0;
  virtual void PushEvent(Event* event) = 0;
};

}  // namespace ZEP
