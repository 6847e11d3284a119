#pragma once
// Which kinds of objects a translation carries. Every kind is wanted until a
// setter says otherwise. The flags are read back by whoever walks the model
// (the processor options derive from this class; exporters read it to skip
// kinds nobody wants). Each setter also writes a journal line naming itself and
// its value, "SetWantSolid(false)", so a test can read which filters were set
// and in what order.
namespace ZEP {

class FilterOptions {
 public:
  FilterOptions() = default;
  FilterOptions(const FilterOptions&) = default;
  FilterOptions& operator=(const FilterOptions&) = default;
  virtual ~FilterOptions();

  void SetWantSolid(bool want);
  void SetWantSurface(bool want);
  void SetWantCurve(bool want);
  void SetWantPoint(bool want);
  void SetWantSketchCurve(bool want);
  void SetWantSketchPoint(bool want);
  void SetWantPolygonMesh(bool want);
  void SetWantInvisiblePolygonMesh(bool want);
  void SetWantPMI(bool want);
  void SetWantWorkPlane(bool want);
  void SetWantWorkAxis(bool want);
  void SetWantWorkPoint(bool want);
  void SetWantCoordSys(bool want);
  void SetWantInvisibleWorkFeature(bool want);

  bool WantSolid() const { return m_solid; }
  bool WantSurface() const { return m_surface; }
  bool WantCurve() const { return m_curve; }
  bool WantPoint() const { return m_point; }
  bool WantSketchCurve() const { return m_sketchCurve; }
  bool WantSketchPoint() const { return m_sketchPoint; }
  bool WantPolygonMesh() const { return m_polygonMesh; }
  bool WantInvisiblePolygonMesh() const { return m_invisiblePolygonMesh; }
  bool WantPMI() const { return m_pmi; }
  bool WantWorkPlane() const { return m_workPlane; }
  bool WantWorkAxis() const { return m_workAxis; }
  bool WantWorkPoint() const { return m_workPoint; }
  bool WantCoordSys() const { return m_coordSys; }
  bool WantInvisibleWorkFeature() const { return m_invisibleWorkFeature; }

 private:
  bool m_solid = true;
  bool m_surface = true;
  bool m_curve = true;
  bool m_point = true;
  bool m_sketchCurve = true;
  bool m_sketchPoint = true;
  bool m_polygonMesh = true;
  bool m_invisiblePolygonMesh = true;
  bool m_pmi = true;
  bool m_workPlane = true;
  bool m_workAxis = true;
  bool m_workPoint = true;
  bool m_coordSys = true;
  bool m_invisibleWorkFeature = true;
};

}  // namespace ZEP
