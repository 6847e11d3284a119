#pragma once
// The run was cancelled before its end.
#include "platform/zep/Event.h"
#include "platform/zep/ITranslationEventListener.h"

namespace ZEP {

class TranslationCancelledEvent : public Event {
 public:
  TranslationCancelledEvent* Clone() const override { return new TranslationCancelledEvent(*this); }
  void DeliverTo(ITranslationEventListener& listener) const override { listener.OnEvent(this); }
};

}  // namespace ZEP
