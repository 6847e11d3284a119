#pragma once
// The graphics library's camera: where it stands (position), what it looks at
// (target), which way is up, the size of its field (width and height in world
// units) and its projection. A plain value; graphics contexts hold one.
// Camera space has its origin at the position, z pointing from the target to
// the position, x = up x z and y = z x x (both normalised).
#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/hyge/HyGeVector3d.h"

class WLxCamera {
 public:
  enum EProjection : int {
    kOrthographic = 0,
    kPerspective = 1,
  };

  void SetPosition(const HyGePoint3d& position) { m_position = position; }
  void SetTarget(const HyGePoint3d& target) { m_target = target; }
  void SetUpVector(const HyGeVector3d& up) { m_up = up; }
  void SetFieldSize(double width, double height) {
    m_width = width;
    m_height = height;
  }
  void SetProjectionType(EProjection projection) { m_projection = projection; }

  const HyGePoint3d& GetPosition() const { return m_position; }
  const HyGePoint3d& GetTarget() const { return m_target; }
  const HyGeVector3d& GetUpVector() const { return m_up; }
  void GetNominalFieldOfView(double& width, double& height) const {
    width = m_width;
    height = m_height;
  }
  EProjection GetProjectionType() const { return m_projection; }

  // The transform from world to camera space (see above).
  HyGeMatrix3d GetWorldToCameraMatrix() const;

 private:
  HyGePoint3d m_position{0.0, 0.0, 1.0};
  HyGePoint3d m_target{0.0, 0.0, 0.0};
  HyGeVector3d m_up{0.0, 1.0, 0.0};
  double m_width = 1.0;
  double m_height = 1.0;
  EProjection m_projection = kOrthographic;
};
