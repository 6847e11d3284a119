#pragma once
// Makes the framework's polygons. Create(n) gives a new polygon of n corners,
// every vertex index 0 and no normal or texture indices; the caller owns it.
// Null when n is below 1, or when a test makes "PolygonFactory::Create" fail
// (standin::FailNext). standin::LivePolygons() counts the polygons not yet
// deleted.
#include <cstdint>

#include "platform/zep/IPolygon.h"

namespace ZEP {

class PolygonFactory {
 public:
  static IPolygon* Create(std::int32_t vertexCount);
};

}  // namespace ZEP
