/*
 * Rates imported figures against calculated ones and records each pair with its rating as XML. The
 * add operations build the two value elements, choose a status and go through addProperty, which
 * appends to the one element that getReportData copies out. Lengths, areas and volumes share a
 * floating-point rating, counts use integer limits, and boxes and centroids use the geometry
 * library's tolerances. Ratings come from the raw values, so rounding in the text cannot change
 * them.
 */
#include "report/QLxValidationPropertiesReporter.h"

#include <cmath>
#include <sstream>

#include "report/QLxReportText.h"

namespace {

constexpr const wchar_t* kSuccess = L"Success";
constexpr const wchar_t* kWarning = L"Warning";
constexpr const wchar_t* kError = L"Error";

// The text goes through ForXml here, so callers pass the raw path or number.
NQxXmlElement TextElement(const wchar_t* name, const std::wstring& text) {
  NQxXmlElement element(name);
  element.text(QLxReportText::ForXml(text));
  return element;
}

void AppendCoordinates(NQxXmlElement& parent, const HyGePoint3d& p) {
  parent.push_back(TextElement(L"X", QLxValidationPropertiesReporter::DoubleToText(p.x)));
  parent.push_back(TextElement(L"Y", QLxValidationPropertiesReporter::DoubleToText(p.y)));
  parent.push_back(TextElement(L"Z", QLxValidationPropertiesReporter::DoubleToText(p.z)));
}

NQxXmlElement PointElement(const wchar_t* name, const HyGePoint3d& p) {
  NQxXmlElement element(name);
  AppendCoordinates(element, p);
  return element;
}

// The arguments come min first but the children are written max first; a swapped call would
// compile and mislabel the corners.
NQxXmlElement BoxElement(const wchar_t* name, const HyGePoint3d& min, const HyGePoint3d& max) {
  NQxXmlElement element(name);
  element.push_back(PointElement(L"MaxPoint", max));
  element.push_back(PointElement(L"MinPoint", min));
  return element;
}

// 1 % of the imported value rates a success, 10 % a warning.
const wchar_t* RateRelative(double imported, double calculated) {
  double d = std::fabs(imported - calculated);
  // Equality is tested first because an imported 0 makes both limits 0, which no difference is
  // below. The limits themselves are excluded: 200 imported against 199 gives 1 < 2, a success;
  // against 198 gives 2, a warning; against 180 gives 20, an error. A NaN fails each comparison
  // and ends as an error.
  if (d == 0.0 || d < std::fabs(imported / 100)) return kSuccess;
  if (d < std::fabs(imported / 10)) return kWarning;
  return kError;
}

}  // namespace

QLxValidationPropertiesReporter::QLxValidationPropertiesReporter() : m_properties(L"ValidationProperties") {}

std::wstring QLxValidationPropertiesReporter::DoubleToText(double value) {
  std::wostringstream out;
  out << value;
  return out.str();
}

std::wstring QLxValidationPropertiesReporter::CountToText(std::uint64_t count) { return std::to_wstring(count); }

void QLxValidationPropertiesReporter::addProperty(const std::wstring& path, const wchar_t* type, const wchar_t* name,
                                                  const NQxXmlElement& imported, const NQxXmlElement& calculated,
                                                  const wchar_t* status) {
  NQxXmlElement property(L"ValidationProperty");
  property.push_back(TextElement(L"Path", path));
  property.push_back(TextElement(L"Type", type));
  property.push_back(TextElement(L"Name", name));
  property.push_back(imported);
  property.push_back(calculated);
  property.push_back(TextElement(L"Status", status));
  m_properties.push_back(property);
}

void QLxValidationPropertiesReporter::addBoundingBox(const std::wstring& path, HyGePoint3d importedMin,
                                                     HyGePoint3d importedMax, HyGePoint3d calculatedMin,
                                                     HyGePoint3d calculatedMax) {
  // Only the diagonals count: two boxes of one size at different places agree.
  HyGeVector3d dImported = importedMax - importedMin;
  HyGeVector3d dCalculated = calculatedMax - calculatedMin;
  HyGeTol tol;
  tol.setEqualVector(0.01);
  // Starts at the worst rating and tries the tight tolerance before the loose one; in the other
  // order a close match would stop at Warning. Boxes (0,0,0)-(1,1,1) and (5,5,5)-(6,6,6) share the
  // diagonal (1,1,1) and rate Success, although the corners written below differ.
  const wchar_t* status = kError;
  if (dImported.isEqualTo(dCalculated, tol)) {
    status = kSuccess;
  } else {
    tol.setEqualVector(0.1);
    if (dImported.isEqualTo(dCalculated, tol)) status = kWarning;
  }
  addProperty(path, L"BoundingBoxValidationProperties", L"BoundingBox",
              BoxElement(L"Imported", importedMin, importedMax),
              BoxElement(L"Calculated", calculatedMin, calculatedMax), status);
}

void QLxValidationPropertiesReporter::addCentroidPosition(const std::wstring& path, HyGePoint3d imported,
                                                          HyGePoint3d calculated) {
  // The position itself is compared, so a shift counts here, unlike for the box.
  HyGeTol tol;
  tol.setEqualPoint(0.01);
  const wchar_t* status = kError;
  if (calculated.isEqualTo(imported, tol)) {
    status = kSuccess;
  } else {
    tol.setEqualPoint(0.1);
    if (calculated.isEqualTo(imported, tol)) status = kWarning;
  }
  addProperty(path, L"BoundedGeomValidationProperties", L"Centroid", PointElement(L"Imported", imported),
              PointElement(L"Calculated", calculated), status);
}

// The imported value sets the limits, so the two must not be swapped: 100 imported and 111
// calculated differ by 11, over the limit of 10, an Error; the reverse has a limit of 11.1 and
// gives a Warning.
void QLxValidationPropertiesReporter::addScalar(const std::wstring& path, const wchar_t* type, const wchar_t* name,
                                                const wchar_t* valueName, double imported, double calculated) {
  NQxXmlElement importedElement(L"Imported");
  importedElement.push_back(TextElement(valueName, DoubleToText(imported)));
  NQxXmlElement calculatedElement(L"Calculated");
  calculatedElement.push_back(TextElement(valueName, DoubleToText(calculated)));
  addProperty(path, type, name, importedElement, calculatedElement, RateRelative(imported, calculated));
}

void QLxValidationPropertiesReporter::addCurveLength(const std::wstring& path, double imported, double calculated) {
  addScalar(path, L"CurveGeomValidationProperties", L"CurveLength", L"Length", imported, calculated);
}

void QLxValidationPropertiesReporter::addSurfaceArea(const std::wstring& path, double imported, double calculated) {
  addScalar(path, L"SurfaceGeomValidationProperties", L"SurfaceArea", L"Area", imported, calculated);
}

void QLxValidationPropertiesReporter::addVolume(const std::wstring& path, double imported, double calculated) {
  addScalar(path, L"SolidGeomValidationProperties", L"Volume", L"Volume", imported, calculated);
}

void QLxValidationPropertiesReporter::addPointsCount(const std::wstring& path, std::uint64_t imported,
                                                     std::uint64_t calculated) {
  // The difference of the full 64-bit counts: cutting it to 32 bits would rate
  // counts that differ by a multiple of 2^32 as equal. The thresholds are
  // truncating integer divisions of the imported count.
  std::uint64_t d = imported > calculated ? imported - calculated : calculated - imported;
  const wchar_t* status = kError;
  // Zero needs its own test: below 100 imported the first limit is 0, which no unsigned value is
  // under. With 250 imported the limits are 2 and 25, so a difference of 1 is a success, 2 to 24 a
  // warning and 25 an error. Below 20 imported, any difference is an error.
  if (d == 0 || d < imported / 100) {
    status = kSuccess;
  } else if (d < imported / 10) {
    status = kWarning;
  }
  NQxXmlElement importedElement(L"Imported");
  importedElement.push_back(TextElement(L"Count", CountToText(imported)));
  NQxXmlElement calculatedElement(L"Calculated");
  calculatedElement.push_back(TextElement(L"Count", CountToText(calculated)));
  addProperty(path, L"PointGeomValidationProperties", L"PointsCount", importedElement, calculatedElement, status);
}

// Each call appends another copy, and a reporter without checks still adds an empty element.
void QLxValidationPropertiesReporter::getReportData(NQxXmlElement& parent) const {
  parent.push_back(NQxXmlElement(m_properties));
}
