#include "ExampleEventListener.h"

#include "platform/zep/ExceptionEvent.h"

void ExampleEventListener::OnEvent(const ZEP::ExceptionEvent* event) {
  // The processor deletes the event when this call returns: keep a copy.
  if (event) m_exceptions.emplace_back(event->Clone());
}

std::vector<ZEP::Event*> ExampleEventListener::TakeExceptionEvents() {
  std::vector<ZEP::Event*> events;
  events.reserve(m_exceptions.size());
  for (std::unique_ptr<ZEP::Event>& event : m_exceptions) events.push_back(event.release());
  m_exceptions.clear();
  return events;
}
