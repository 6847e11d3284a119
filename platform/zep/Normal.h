#pragma once
// A normal vector of a polygon mesh; a default-constructed normal is
// (0, 0, 0), which is what a mesh without normals gives.
namespace ZEP {

struct Normal {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

}  // namespace ZEP
