#include "platform/zep/IProducer.h"

namespace ZEP {

IProducer::~IProducer() = default;

}  // namespace ZEP
