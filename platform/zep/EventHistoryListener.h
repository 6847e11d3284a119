#pragma once
// A listener that keeps a copy of every event it hears, in the order heard,
// so the run can be examined after it ended (the translation report reads the
// exception and conversion events from it).
//  1. Hand it to the processor as the consumer's listener (or forward events
//     to it from another listener).
//  2. After the run, read EventsCount() and EventAt(0 .. count - 1).
// The copies belong to the listener and live until it is destroyed or
// cleared; EventAt gives them out without handing over ownership.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/zep/Event.h"
#include "platform/zep/ITranslationEventListener.h"

namespace ZEP {

class EventHistoryListener : public ITranslationEventListener {
 public:
  EventHistoryListener() = default;
  EventHistoryListener(const EventHistoryListener&) = delete;
  EventHistoryListener& operator=(const EventHistoryListener&) = delete;
  ~EventHistoryListener() override;

  void OnEvent(const WorkDataEvent* event) override;
  void OnEvent(const TranslationEndEvent* event) override;
  void OnEvent(const ObjectProcessEvent* event) override;
  void OnEvent(const ExceptionEvent* event) override;
  void OnEvent(const TranslationCancelledEvent* event) override;
  void OnEvent(const TranslationProgressEvent* event) override;
  void OnEvent(const TranslationStartEvent* event) override;

  std::size_t EventsCount() const { return m_events.size(); }
  // The event at `index`, or null past the end.
  Event* EventAt(std::size_t index) const;
  void Clear() { m_events.clear(); }

 private:
  void Keep(const Event* event);

  std::vector<std::unique_ptr<Event>> m_events;
};

}  // namespace ZEP
