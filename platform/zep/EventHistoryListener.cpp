/*
 * Turns the seven typed OnEvent overloads into one stored sequence: each passes its event to Keep,
 * which appends a clone. The event headers are needed because converting to Event requires
 * complete types.
 */
#include "platform/zep/EventHistoryListener.h"

#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/ObjectProcessEvent.h"
#include "platform/zep/TranslationCancelledEvent.h"
#include "platform/zep/TranslationEndEvent.h"
#include "platform/zep/TranslationProgressEvent.h"
#include "platform/zep/TranslationStartEvent.h"
#include "platform/zep/WorkDataEvent.h"

namespace ZEP {

EventHistoryListener::~EventHistoryListener() = default;

void EventHistoryListener::OnEvent(const WorkDataEvent* event) { Keep(event); }
void EventHistoryListener::OnEvent(const TranslationEndEvent* event) { Keep(event); }
void EventHistoryListener::OnEvent(const ObjectProcessEvent* event) { Keep(event); }
void EventHistoryListener::OnEvent(const ExceptionEvent* event) { Keep(event); }
void EventHistoryListener::OnEvent(const TranslationCancelledEvent* event) { Keep(event); }
void EventHistoryListener::OnEvent(const TranslationProgressEvent* event) { Keep(event); }
void EventHistoryListener::OnEvent(const TranslationStartEvent* event) { Keep(event); }

Event* EventHistoryListener::EventAt(std::size_t index) const {
  // With three events kept, index 2 gives the last one and index 3 gives null.
  return index < m_events.size() ? m_events[index].get() : nullptr;
}

void EventHistoryListener::Keep(const Event* event) {
  // A clone is stored because the delivered event may be deleted once the listener returns. Null
  // adds no entry.
  if (event) m_events.emplace_back(event->Clone());
}

}  // namespace ZEP
