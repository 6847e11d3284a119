/*
 * Carries one percentage to a listener: DeliverTo picks the OnEvent overload for this event type,
 * and Clone makes a separate heap copy with the same number, which is stored as given.
 */
#pragma once
// How far the run has got, in percent (0 to 100).
#include <cstdint>

#include "platform/zep/Event.h"
#include "platform/zep/ITranslationEventListener.h"

namespace ZEP {

class TranslationProgressEvent : public Event {
 public:
  explicit TranslationProgressEvent(std::int32_t percent) : m_percent(percent) {}

  std::int32_t Percent() const { return m_percent; }

  TranslationProgressEvent* Clone() const override { return new TranslationProgressEvent(*this); }
  void DeliverTo(ITranslationEventListener& listener) const override { listener.OnEvent(this); }

 private:
  std::int32_t m_percent;
};

}  // namespace ZEP
