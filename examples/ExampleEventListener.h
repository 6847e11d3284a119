#pragma once
// The example consumer's listener: what the processor tells during the run.
// The reporter reads a run's events from two places, the events a translator
// hands it (SetZEPEvents; it owns them then) and an event history
// (SetEventHistoryListener; the history keeps its own copies). This listener
// keeps copies of the exception events (missing and unreadable files, failed
// runs) for the translator to hand over, and leaves every other event to its
// history, so each event reaches the report once.
//  1. The consumer answers TranslationEventListener with it.
//  2. History() is the reporter's listener; after the run
//     TakeExceptionEvents() gives the events for SetZEPEvents.
#include <memory>
#include <vector>

#include "platform/zep/Event.h"
#include "platform/zep/EventHistoryListener.h"
#include "platform/zep/ITranslationEventListener.h"

class ExampleEventListener : public ZEP::ITranslationEventListener {
 public:
  void OnEvent(const ZEP::WorkDataEvent* event) override { m_history.OnEvent(event); }
  void OnEvent(const ZEP::TranslationEndEvent* event) override { m_history.OnEvent(event); }
  void OnEvent(const ZEP::ObjectProcessEvent* event) override { m_history.OnEvent(event); }
  void OnEvent(const ZEP::ExceptionEvent* event) override;
  void OnEvent(const ZEP::TranslationCancelledEvent* event) override { m_history.OnEvent(event); }
  void OnEvent(const ZEP::TranslationProgressEvent* event) override { m_history.OnEvent(event); }
  void OnEvent(const ZEP::TranslationStartEvent* event) override { m_history.OnEvent(event); }

  ZEP::EventHistoryListener& History() { return m_history; }
  // Copies of the exception events heard so far, in order; the caller owns them.
  std::vector<ZEP::Event*> TakeExceptionEvents();

 private:
  ZEP::EventHistoryListener m_history;
  std::vector<std::unique_ptr<ZEP::Event>> m_exceptions;
};
