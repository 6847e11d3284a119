#pragma once
// A list of sketch geometries, in the caller's order.
#include <vector>

#include "platform/kn/KNxGeometry.h"
#include "platform/nhe/NHeRef.h"

using KNxGeometries = std::vector<NHeRef<KNxGeometry>>;
