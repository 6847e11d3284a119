#pragma once
// The kernel's messages about converting one object's geometry. A listener
// receives it through its ObjectProcessEvent overload and tells it apart by
// its dynamic type.
#include "platform/zep/GeomProcessMessageSet.h"
#include "platform/zep/ObjectProcessEvent.h"

namespace ZEP {

class QBLConversionEvent : public ObjectProcessEvent {
 public:
  QBLConversionEvent(const UTF8String& objectId, const GeomProcessMessageSet& messages)
      : ObjectProcessEvent(objectId), m_messages(messages) {}

  const GeomProcessMessageSet& QBLErrorList() const { return m_messages; }

  QBLConversionEvent* Clone() const override { return new QBLConversionEvent(*this); }

 private:
  GeomProcessMessageSet m_messages;
};

}  // namespace ZEP
