#pragma once
// Severity of a message the solid-modeling kernel reports while it converts
// geometry. The numbers are the kernel's and pass unchanged into the
// messages built from them, so they are fixed (32 bits wide).
#include <cstdint>

namespace Import {

enum ImportErrorSeverity : std::int32_t {
  kSeverityNone = 0,
  kSeverityError = 1,
  kSeverityWarning = 2,
  kSeverityInfo = 3,
  kSeveritySuppressed = 4,
  kSeverityDebug = 5,
};

}  // namespace Import
