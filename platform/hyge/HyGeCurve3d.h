#pragma once
// The host geometry library's 3D curve: the base of every curve class. Callers
// hold curves by pointer to this base and tell the classes apart at run time
// (dynamic_cast); a curve is a plain value of its own class.
class HyGeCurve3d {
 public:
  virtual ~HyGeCurve3d() = default;

 protected:
  HyGeCurve3d() = default;
  HyGeCurve3d(const HyGeCurve3d&) = default;
  HyGeCurve3d& operator=(const HyGeCurve3d&) = default;
};
