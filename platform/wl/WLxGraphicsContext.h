#pragma once
// A graphics context of the graphics library: here only the camera it draws
// with. A new context has a default camera.
#include "platform/wl/WLxCamera.h"

class WLxGraphicsContext {
 public:
  const WLxCamera& GetCamera() const { return m_camera; }
  WLxCamera& GetCamera() { return m_camera; }
  void SetCamera(const WLxCamera& camera) { m_camera = camera; }

 private:
  WLxCamera m_camera;
};
