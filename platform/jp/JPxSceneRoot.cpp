/*
 * Gathers the scene's world boxes through a bounds visitor and aims a camera at their union. Both
 * early returns in FitCamera come before the first camera setter.
 */
#include "platform/jp/JPxSceneRoot.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

void JPxSceneRoot::Accept(JPxBoundsVisitor& visitor) const {
  for (const HyGeBox3d& box : m_boxes) visitor.VisitWorldBox(box);
}

const standin::detail::FailurePoint g_failsFitCamera("JPxSceneRoot::FitCamera");

bool JPxSceneRoot::FitCamera(WLxCamera& camera) const {
  if (standin::detail::ShouldFail("JPxSceneRoot::FitCamera")) return false;
  JPxGraphicsContext context;
  JPxBoundsVisitor visitor(context);
  Accept(visitor);
  const HyGeBox3d& bounds = visitor.GetBounds();
  if (bounds.isEmpty()) return false;
  HyGePoint3d centre{(bounds.minPoint().x + bounds.maxPoint().x) * 0.5,
                     (bounds.minPoint().y + bounds.maxPoint().y) * 0.5,
                     (bounds.minPoint().z + bounds.maxPoint().z) * 0.5};
  double diagonal = bounds.maxPoint().distanceTo(bounds.minPoint());
  // Read before the setters below overwrite the position and target it comes from.
  HyGeVector3d direction = camera.GetPosition() - camera.GetTarget();
  direction = direction.length() > HyGeContext::gTol.equalVector ? direction.normal() : HyGeVector3d(0, 0, 1);
  camera.SetTarget(centre);
  // Bounds from (0,0,0) to (2,4,4) give centre (1,2,2) and diagonal 6, so a +z direction puts the
  // camera at (1,2,8).
  camera.SetPosition(centre + direction * diagonal);
  camera.SetFieldSize(diagonal, diagonal);
  return true;
}
