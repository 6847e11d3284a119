/*
 * Defines the virtual destructor out of line, so deletion through the base works.
 */
#include "platform/zep/BaseOptions.h"

namespace ZEP {

BaseOptions::~BaseOptions() = default;

}  // namespace ZEP
