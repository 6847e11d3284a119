/*
 * Builds the world-to-camera matrix from position, target and up vector, one camera axis per row.
 */
#include "platform/wl/WLxCamera.h"

HyGeMatrix3d WLxCamera::GetWorldToCameraMatrix() const {
  HyGeVector3d z = (m_position - m_target).normal();
  HyGeVector3d x = m_up.crossProduct(z).normal();
  HyGeVector3d y = z.crossProduct(x);
  HyGeVector3d origin = m_position.asVector();
  HyGeMatrix3d m;
  const HyGeVector3d* axes[3] = {&x, &y, &z};
  for (int row = 0; row < 3; ++row) {
    m(row, 0) = axes[row]->x;
    m(row, 1) = axes[row]->y;
    m(row, 2) = axes[row]->z;
    // Moves the position to the origin: the default camera at (0, 0, 1) gets -1 in the z row.
    m(row, 3) = -axes[row]->dotProduct(origin);
  }
  return m;
}
