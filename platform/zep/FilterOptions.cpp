#include "platform/zep/FilterOptions.h"

namespace ZEP {

FilterOptions::~FilterOptions() = default;

}  // namespace ZEP
