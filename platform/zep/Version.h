#pragma once
// The framework's own release: MajorVersion is its major release number.
#include <cstdint>

namespace ZEP {

class Version {
 public:
  static std::int32_t MajorVersion() { return 29; }
};

}  // namespace ZEP
