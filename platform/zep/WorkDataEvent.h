#pragma once
// A note about the work the run is doing (which stage, which file), as text.
#include "platform/zep/Event.h"
#include "platform/zep/ITranslationEventListener.h"
#include "platform/zep/UTF16String.h"

namespace ZEP {

class WorkDataEvent : public Event {
 public:
  explicit WorkDataEvent(const UTF16String& description) : m_description(description) {}

  const UTF16String& Description() const { return m_description; }

  WorkDataEvent* Clone() const override { return new WorkDataEvent(*this); }
  void DeliverTo(ITranslationEventListener& listener) const override { listener.OnEvent(this); }

 private:
  UTF16String m_description;
};

}  // namespace ZEP
