#pragma once
// The view orientation a document keeps for its home view: a floating camera
// (a viewing direction and an up vector, which a view fits to the scene), fixed
// camera values (eye, target, field width and height, up vector and one more
// value of the host's), whether the user set the home view, and the camera of
// the document's default design view when it has one. A plain value: a caller
// reads it from the document, changes it and writes it back.
#include <optional>

#include "platform/hyge/HyGeVector3d.h"

struct NQxFixedCamera {
  HyGePoint3d eye;
  HyGePoint3d target;
  double width = 0.0;
  double height = 0.0;
  HyGeVector3d up{0.0, 1.0, 0.0};
  double extra = 0.0;
  friend bool operator==(const NQxFixedCamera&, const NQxFixedCamera&) = default;
};

class NQxViewOrientation {
 public:
  // The floating camera; initialised once its direction and up vector are set.
  void SetFloatingCamera(const HyGeVector3d& direction, const HyGeVector3d& up) {
    m_floatingDirection = direction;
    m_floatingUp = up;
    m_floatingInitialized = true;
  }
  const HyGeVector3d& GetFloatingCameraDirection() const { return m_floatingDirection; }
  const HyGeVector3d& GetFloatingCameraUpVector() const { return m_floatingUp; }
  bool IsFloatingCameraInitialized() const { return m_floatingInitialized; }
  void PreferFloatingCamera(bool prefer) { m_preferFloating = prefer; }
  bool IsFloatingCameraPreferred() const { return m_preferFloating; }

  void SetHomeViewSetByUser(bool byUser) { m_homeViewSetByUser = byUser; }
  bool IsHomeViewSetByUser() const { return m_homeViewSetByUser; }

  void SetFixedCamera(const HyGePoint3d& eye, const HyGePoint3d& target, double width, double height,
                      const HyGeVector3d& up, double extra) {
    m_fixed = NQxFixedCamera{eye, target, width, height, up, extra};
  }
  void GetFixedCamera(HyGePoint3d& eye, HyGePoint3d& target, double& width, double& height,
                      HyGeVector3d& up) const {
    eye = m_fixed.eye;
    target = m_fixed.target;
    width = m_fixed.width;
    height = m_fixed.height;
    up = m_fixed.up;
  }
  const NQxFixedCamera& GetFixedCamera() const { return m_fixed; }

  // The default design view's camera; false, with the outputs left alone, when
  // the document has no default design view camera.
  bool GetDefaultDesignViewCamera(HyGePoint3d& eye, HyGePoint3d& target, double& width,
                                  double& height, HyGeVector3d& up) const {
    if (!m_designViewCamera) return false;
    eye = m_designViewCamera->eye;
    target = m_designViewCamera->target;
    width = m_designViewCamera->width;
    height = m_designViewCamera->height;
    up = m_designViewCamera->up;
    return true;
  }
  void SetDefaultDesignViewCamera(std::optional<NQxFixedCamera> camera) { m_designViewCamera = camera; }

 private:
  HyGeVector3d m_floatingDirection{0.0, 0.0, 1.0};
  HyGeVector3d m_floatingUp{0.0, 1.0, 0.0};
  bool m_floatingInitialized = false;
  bool m_preferFloating = false;
  bool m_homeViewSetByUser = false;
  NQxFixedCamera m_fixed;
  std::optional<NQxFixedCamera> m_designViewCamera;
};
