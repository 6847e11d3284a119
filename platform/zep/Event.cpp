#include "platform/zep/Event.h"

namespace ZEP {

Event::~Event() = default;

}  // namespace ZEP
