#include "platform/zep/IObject.h"

namespace ZEP {

IObject::~IObject() = default;

}  // namespace ZEP
