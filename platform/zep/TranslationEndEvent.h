#pragma once
// The run has ended: the last event a listener receives from the processor,
// with the result the run returns.
#include "platform/zep/Event.h"
#include "platform/zep/ITranslationEventListener.h"

namespace ZEP {

class TranslationEndEvent : public Event {
 public:
  explicit TranslationEndEvent(bool succeeded) : m_succeeded(succeeded) {}

  bool Succeeded() const { return m_succeeded; }

  TranslationEndEvent* Clone() const override { return new TranslationEndEvent(*this); }
  void DeliverTo(ITranslationEventListener& listener) const override { listener.OnEvent(this); }

 private:
  bool m_succeeded;
};

}  // namespace ZEP
