#pragma once
// The run has started: the first event a listener receives from the processor.
#include "platform/zep/Event.h"
#include "platform/zep/ITranslationEventListener.h"

namespace ZEP {

class TranslationStartEvent : public Event {
 public:
  TranslationStartEvent* Clone() const override { return new TranslationStartEvent(*this); }
  void DeliverTo(ITranslationEventListener& listener) const override { listener.OnEvent(this); }
};

}  // namespace ZEP
