#pragma once
// Something happened while one object of the model was processed; ObjectId
// names the object. Derived events carry what happened (QBLConversionEvent).
#include "platform/zep/Event.h"
#include "platform/zep/ITranslationEventListener.h"
#include "platform/zep/UTF8String.h"

namespace ZEP {

class ObjectProcessEvent : public Event {
 public:
  explicit ObjectProcessEvent(const UTF8String& objectId) : m_objectId(objectId) {}

  const UTF8String& ObjectId() const { return m_objectId; }

  ObjectProcessEvent* Clone() const override { return new ObjectProcessEvent(*this); }
  void DeliverTo(ITranslationEventListener& listener) const override { listener.OnEvent(this); }

 private:
  UTF8String m_objectId;
};

}  // namespace ZEP
