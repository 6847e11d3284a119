#pragma once
// The modeling kernel's entity tags: every kernel entity (a body, a wire, a
// face) is a 32-bit tag; 0 is no entity.
#include <cstdint>

using PYxENTITY = std::int32_t;
using PYxBODY = PYxENTITY;

inline constexpr PYxENTITY kPYxNullEntity = 0;
