/*
 * Each setter stores its flag first and then writes the journal line through one shared helper.
 * The flags are independent: setting one leaves the others as they were, and the inline getters in
 * the header return them without journaling. A call is journaled even when the value does not
 * change, so setting the same flag twice leaves two lines.
 */
#include "platform/zep/FilterOptions.h"

#include <string>

#include "platform/standin/Controls.h"

namespace ZEP {
namespace {

// Builds the line from the literal the setter passes, so that literal has to follow the method's
// name if the method is renamed. With "SetWantPMI" and true the line is "SetWantPMI(true)".
void Note(const char* setter, bool want) {
  standin::detail::Record(std::string(setter) + (want ? "(true)" : "(false)"));
}

}  // namespace

FilterOptions::~FilterOptions() = default;

void FilterOptions::SetWantSolid(bool want) {
  m_solid = want;
  Note("SetWantSolid", want);
}
void FilterOptions::SetWantSurface(bool want) {
  m_surface = want;
  Note("SetWantSurface", want);
}
void FilterOptions::SetWantCurve(bool want) {
  m_curve = want;
  Note("SetWantCurve", want);
}
void FilterOptions::SetWantPoint(bool want) {
  m_point = want;
  Note("SetWantPoint", want);
}
void FilterOptions::SetWantSketchCurve(bool want) {
  m_sketchCurve = want;
  Note("SetWantSketchCurve", want);
}
void FilterOptions::SetWantSketchPoint(bool want) {
  m_sketchPoint = want;
  Note("SetWantSketchPoint", want);
}
void FilterOptions::SetWantPolygonMesh(bool want) {
  m_polygonMesh = want;
  Note("SetWantPolygonMesh", want);
}
void FilterOptions::SetWantInvisiblePolygonMesh(bool want) {
  m_invisiblePolygonMesh = want;
  Note("SetWantInvisiblePolygonMesh", want);
}
void FilterOptions::SetWantPMI(bool want) {
  m_pmi = want;
  Note("SetWantPMI", want);
}
void FilterOptions::SetWantWorkPlane(bool want) {
  m_workPlane = want;
  Note("SetWantWorkPlane", want);
}
void FilterOptions::SetWantWorkAxis(bool want) {
  m_workAxis = want;
  Note("SetWantWorkAxis", want);
}
void FilterOptions::SetWantWorkPoint(bool want) {
  m_workPoint = want;
  Note("SetWantWorkPoint", want);
}
void FilterOptions::SetWantCoordSys(bool want) {
  m_coordSys = want;
  Note("SetWantCoordSys", want);
}
void FilterOptions::SetWantInvisibleWorkFeature(bool want) {
  m_invisibleWorkFeature = want;
  Note("SetWantInvisibleWorkFeature", want);
}

}  // namespace ZEP
