#pragma once
// Which component of a translation run reported something (an exception,
// above all). The numbers are the framework's; callers compare them as
// numbers.
#include <cstdint>

namespace ZEP {

enum ComponentRoleEnum : std::int32_t {
  kComponentRoleUnknown = 0,
  kComponentRoleProcessor = 1,
  kComponentRoleConsumer = 2,
  kComponentRoleProducer = 3,
};

}  // namespace ZEP
