#pragma once
// A vertex position of a polygon mesh; a new vertex is the origin.
namespace ZEP {

struct PolygonVertex {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

}  // namespace ZEP
