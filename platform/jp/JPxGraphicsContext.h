#pragma once
// A graphics context of the scene library: here only the camera it draws with.
// A new context has a default camera; a context may also have none (a view
// that was never set up), and GetCamera then answers null.
#include <optional>

#include "platform/wl/WLxCamera.h"
#include "platform/wl/WLxWorldCamera.h"

class JPxGraphicsContext {
 public:
  WLxWorldCamera* GetCamera() { return m_camera ? &*m_camera : nullptr; }
  const WLxWorldCamera* GetCamera() const { return m_camera ? &*m_camera : nullptr; }
  void SetCamera(const WLxCamera& camera) { m_camera.emplace(camera); }
  void RemoveCamera() { m_camera.reset(); }

 private:
  std::optional<WLxWorldCamera> m_camera{WLxCamera()};
};
