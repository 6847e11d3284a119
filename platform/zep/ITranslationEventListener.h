#pragma once
// Receives the events of a translation run. The processor asks the consumer
// for its listener (IConsumer::TranslationEventListener) and hands it each
// event through the OnEvent overload of the event's type (a
// QBLConversionEvent arrives as the ObjectProcessEvent it is).
//
// The event belongs to whoever delivers it and lives only for the call; a
// listener that keeps an event keeps a Clone of it (EventHistoryListener does).
// Every overload does nothing unless overridden.
namespace ZEP {

class WorkDataEvent;
class TranslationEndEvent;
class ObjectProcessEvent;
class ExceptionEvent;
class TranslationCancelledEvent;
class TranslationProgressEvent;
class TranslationStartEvent;

class ITranslationEventListener {
 public:
  virtual ~ITranslationEventListener();

  virtual void OnEvent(const WorkDataEvent* event);
  virtual void OnEvent(const TranslationEndEvent* event);
  virtual void OnEvent(const ObjectProcessEvent* event);
  virtual void OnEvent(const ExceptionEvent* event);
  virtual void OnEvent(const TranslationCancelledEvent* event);
  virtual void OnEvent(const TranslationProgressEvent* event);
  virtual void OnEvent(const TranslationStartEvent* event);
};

}  // namespace ZEP
