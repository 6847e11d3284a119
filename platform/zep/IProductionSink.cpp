/*
 * Defines the virtual destructor that deletion through the interface relies on.
 */
#include "platform/zep/IProductionSink.h"

namespace ZEP {

IProductionSink::~IProductionSink() = default;

}  // namespace ZEP
