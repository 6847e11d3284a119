#pragma once
// The mass properties of one or more bodies: surface area, volume and the
// volume's first moment (its centroid times its volume). A fresh state is
// empty (all 0) and reports density 1.0.
//  - Calculate(body, density, request) works the properties of the body out
//    from its faces: plane faces exactly from their boundary (line, circle
//    and polyline edges), cylinder faces bounded by two full circles exactly
//    from their height; cone and torus faces add nothing. The volume is that
//    of a closed body (for a sheet it is the flux of the position through
//    its faces, divided by 3). Journaled "PYxMassPropState::Calculate <body
//    tag> <requested properties>"; false, the state unchanged, for a null body
//    or as "PYxMassPropState::Calculate". The request of the last calculation
//    is kept for tests (standin::LastMassPropRequest, KernelControls.h).
//  - += adds another state's properties.
#include "platform/hyge/HyGeVector3d.h"
#include "platform/kernel/PYxMassPropRequestor.h"
#include "platform/kernel/PYxTypes.h"

class PYxMassPropState {
 public:
  PYxMassPropState() = default;

  bool Calculate(const PYxBODY& body, double density, const PYxMassPropRequestor& request);
  PYxMassPropState& operator+=(const PYxMassPropState& other);

  double GetDensity() const { return m_density; }
  double GetSurfaceArea() const { return m_area; }
  double GetVolume() const { return m_volume; }
  // The centroid of the volume; the origin for no volume.
  HyGePoint3d GetCentroid() const;

 private:
  double m_density = 1.0;
  double m_area = 0.0;
  double m_volume = 0.0;
  HyGeVector3d m_moment;
};
