#pragma once
// A camera of world space, as design views and graphics contexts store it: a
// WLxCamera made from its two field sizes. Its extents are the field sizes; a
// stored camera whose extents are both 0 has never been fitted to a scene.
#include "platform/wl/WLxCamera.h"

class WLxWorldCamera : public WLxCamera {
 public:
  WLxWorldCamera(double width, double height) { SetFieldSize(width, height); }
  explicit WLxWorldCamera(const WLxCamera& camera) : WLxCamera(camera) {}

  void GetExtents(double& width, double& height) const { GetNominalFieldOfView(width, height); }
};
