#pragma once
// The modeling services a consumer asks the framework to run on what a
// producer delivers (IConsumer::CustomizedServices): tessellation of bodies
// into polygon meshes with its tolerances, flushing of placements into the
// geometry, and unit scaling. A new value asks for nothing: every flag false,
// every number 0, no unit scaling.
// EditableModelingServiceSettings is the form a consumer fills; its setters
// and SetUnitScaleSettings write a journal line each
// ("ModelingServiceSettings <setter> <values>"); the groups it hands out by
// reference are plain values.
#include <optional>

#include "platform/zep/UnitScaleSettings.h"

namespace ZEP {

class EditableTessellationSettings {
 public:
  double SurfaceTolerance() const { return m_surfaceTolerance; }
  bool SurfaceToleranceUsed() const { return m_surfaceToleranceUsed; }
  double NormalTolerance() const { return m_normalTolerance; }
  double MaxEdgeLength() const { return m_maxEdgeLength; }
  bool MaxEdgeLengthUsed() const { return m_maxEdgeLengthUsed; }
  double GridAspectRatio() const { return m_gridAspectRatio; }

  // `use`: whether the tessellator applies the value.
  void SetSurfaceTolerance(double tolerance, bool use) {
    m_surfaceTolerance = tolerance;
    m_surfaceToleranceUsed = use;
  }
  void SetNormalTolerance(double tolerance) { m_normalTolerance = tolerance; }
  void SetMaxEdgeLength(double length, bool use) {
    m_maxEdgeLength = length;
    m_maxEdgeLengthUsed = use;
  }
  void SetGridAspectRatio(double ratio) { m_gridAspectRatio = ratio; }

 private:
  double m_surfaceTolerance = 0.0;
  bool m_surfaceToleranceUsed = false;
  double m_normalTolerance = 0.0;
  double m_maxEdgeLength = 0.0;
  bool m_maxEdgeLengthUsed = false;
  double m_gridAspectRatio = 0.0;
};

class EditableFlushTransformSettings {
 public:
  bool FlushLeafGeometryTransform() const { return m_flushLeaf; }
  void SetFlushLeafGeometryTransform(bool flush) { m_flushLeaf = flush; }

 private:
  bool m_flushLeaf = false;
};

class ModelingServiceSettings {
 public:
  virtual ~ModelingServiceSettings();

  bool WantQBLTessellation() const { return m_wantTessellation; }
  bool WantFlushTransform() const { return m_wantFlushTransform; }
  const EditableTessellationSettings& Tessellation() const { return m_tessellation; }
  const EditableFlushTransformSettings& FlushTransform() const { return m_flushTransform; }
  // Null until unit scaling has been asked for.
  const UnitScaleSettings* UnitScale() const { return m_unitScale ? &*m_unitScale : nullptr; }

 protected:
  bool m_wantTessellation = false;
  bool m_wantFlushTransform = false;
  EditableTessellationSettings m_tessellation;
  EditableFlushTransformSettings m_flushTransform;
  std::optional<UnitScaleSettings> m_unitScale;
};

class EditableModelingServiceSettings : public ModelingServiceSettings {
 public:
  void SetWantQBLTessellation(bool want);
  void SetWantFlushTransform(bool want);
  EditableTessellationSettings& TessellationSettings() { return m_tessellation; }
  EditableFlushTransformSettings& FlushTransformSettings() { return m_flushTransform; }
  void SetUnitScaleSettings(const UnitScaleSettings& settings);
};

}  // namespace ZEP
