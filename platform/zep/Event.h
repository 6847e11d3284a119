#pragma once
// Base of the events of a translation run. Events are plain heap objects:
// whoever receives one by pointer follows the receiving side's rule for
// deleting it (the processor deletes the events it delivers once the listener
// returns; a list of events handed on by pointer says who owns it). Clone
// makes an independent copy of the same dynamic type, so any holder can keep
// one.
namespace ZEP {

class ITranslationEventListener;

class Event {
 public:
  virtual ~Event();

  // A heap copy of the same dynamic type; the caller owns it.
  virtual Event* Clone() const = 0;
  // Calls the listener's OnEvent overload of this event's type.
  virtual void DeliverTo(ITranslationEventListener& listener) const = 0;

 protected:
  Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;
};

}  // namespace ZEP
