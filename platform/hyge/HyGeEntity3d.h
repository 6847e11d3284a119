#pragma once
// The geometry library's entity base: every curve answers whether it is of a
// kind of the library's entity enumeration (isKindOf). Callers tell curves
// apart by kind before they cast.
namespace HyGe {
enum EntityId : int {
  kCircArc3d = 11,
  kEllipArc3d = 17,
  kLineSeg3d = 23,
  kNurbCurve3d = 42,
};
}  // namespace HyGe

class HyGeEntity3d {
 public:
  virtual ~HyGeEntity3d() = default;
  virtual bool isKindOf(int kind) const = 0;

 protected:
  HyGeEntity3d() = default;
  HyGeEntity3d(const HyGeEntity3d&) = default;
  HyGeEntity3d& operator=(const HyGeEntity3d&) = default;
};
