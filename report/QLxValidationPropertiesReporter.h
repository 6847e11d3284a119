#pragma once
// The checks of an import against the figures its source file declares
// (bounding box, centroid, curve length, points count, surface area, volume),
// kept as a "ValidationProperties" element with one "ValidationProperty" child
// per check: Path, Type, Name, Imported, Calculated and Status ("Success",
// "Warning" or "Error", by fixed relative tolerances). The reporter owns that
// element; copies copy it.
//
//  1. construct, before or during the import;
//  2. call the add operations, any number in any order (each appends one check);
//  3. getReportData appends a copy of the element to the report's Output (or to
//     any element the caller chooses).
#include <cstdint>
#include <string>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/zox/NQxXmlElement.h"

class QLxValidationPropertiesReporter {
 public:
  QLxValidationPropertiesReporter();

  void addBoundingBox(const std::wstring& path, HyGePoint3d importedMin, HyGePoint3d importedMax,
                      HyGePoint3d calculatedMin, HyGePoint3d calculatedMax);
  void addCentroidPosition(const std::wstring& path, HyGePoint3d imported, HyGePoint3d calculated);
  void addCurveLength(const std::wstring& path, double imported, double calculated);
  void addPointsCount(const std::wstring& path, std::uint64_t imported, std::uint64_t calculated);
  void addSurfaceArea(const std::wstring& path, double imported, double calculated);
  void addVolume(const std::wstring& path, double imported, double calculated);

  void getReportData(NQxXmlElement& parent) const;

  // A double as a default wide stream writes it (six significant digits); a
  // count in plain decimal.
  static std::wstring DoubleToText(double value);
  static std::wstring CountToText(std::uint64_t count);

 private:
  void addScalar(const std::wstring& path, const wchar_t* type, const wchar_t* name, const wchar_t* valueName,
                 double imported, double calculated);
  void addProperty(const std::wstring& path, const wchar_t* type, const wchar_t* name,
                   const NQxXmlElement& imported, const NQxXmlElement& calculated, const wchar_t* status);

  NQxXmlElement m_properties;
};
