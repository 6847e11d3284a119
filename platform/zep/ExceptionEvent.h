#pragma once
// An exception raised during the run, carried as data: the event owns a copy
// of the exception (ExceptionObject, never null), and copies of the event copy
// it too. Tell the kind of exception apart by its dynamic type.
#include <memory>

#include "platform/zep/Event.h"
#include "platform/zep/Exception.h"
#include "platform/zep/ITranslationEventListener.h"

namespace ZEP {

class ExceptionEvent : public Event {
 public:
  explicit ExceptionEvent(const Exception& exception) : m_exception(exception.Clone()) {}
  ExceptionEvent(const ExceptionEvent& other) : Event(other), m_exception(other.m_exception->Clone()) {}
  ExceptionEvent& operator=(const ExceptionEvent& other) {
    m_exception.reset(other.m_exception->Clone());
    return *this;
  }

  const Exception* ExceptionObject() const { return m_exception.get(); }

  ExceptionEvent* Clone() const override { return new ExceptionEvent(*this); }
  void DeliverTo(ITranslationEventListener& listener) const override { listener.OnEvent(this); }

 private:
  std::unique_ptr<Exception> m_exception;
};

}  // namespace ZEP
