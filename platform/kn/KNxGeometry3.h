#pragma once
// 3D geometry of a fragment: geometry of a 3D sketch (the sketch it was made
// for, and whether it is construction geometry), or work geometry the user
// sees as a feature: a work point, axis or plane (KNxPoint3, KNxLine3,
// KNxPlane) or a geometry of a user coordinate system. Work geometry carries
// the host's work mark (MarkAsWorkPoint and its twins; marked geometry joins
// its fragment's browser once), its grounded mark (grounded until set
// otherwise), the UCS it belongs to (empty for a feature of its own) and its
// host definition (the object that defines it, set by the definition when
// that is made). What only work geometry carries is kept apart, made when
// first set, so that sketch geometry stays compact for walks over a sketch.
#include <memory>
#include <utility>

#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxGeometry.h"

class KNxSketch3d;
class KNxUCS;

class KNxGeometry3 : public KNxGeometry {
 public:
  explicit KNxGeometry3(NHeRef<KNxFragment> fragment = {}, NHeRef<KNxSketch3d> sketch = {})
      : KNxGeometry(std::move(fragment)), m_sketch(std::move(sketch)) {}

  NHeRef<KNxSketch3d> GetSketch3d() const { return m_sketch; }
  bool IsConstructionFlagUsed() const { return m_construction; }
  void SetConstruction(bool on) { m_construction = on; }

 private:
  NHeRef<KNxSketch3d> m_sketch;
  bool m_construction = false;
  bool m_work = false;
  bool m_listed = false;
  bool m_grounded = true;

 public:
  bool IsWorkGeometry() const { return m_work; }
  NHeRef<KNxSketch3d> GetWorkSketch3d() const { return m_workPart ? m_workPart->sketch : NHeRef<KNxSketch3d>(); }
  bool IsGrounded() const { return m_grounded; }
  void SetGrounded(bool grounded) { m_grounded = grounded; }
  NHeRef<KNxUCS> GetUCS() const { return m_workPart ? m_workPart->ucs : NHeRef<KNxUCS>(); }
  void SetUCS(const NHeRef<KNxUCS>& ucs) { WorkPart().ucs = ucs; }
  NHeRef<NHeIDed> GetDefinition() const { return m_workPart ? m_workPart->definition : NHeRef<NHeIDed>(); }
  void SetDefinition(const NHeRef<NHeIDed>& definition) { WorkPart().definition = definition; }

 protected:
  // Marks (or unmarks) the geometry as work geometry, of the 3D sketch when
  // one is given.
  void MarkAsWork(bool work, const NHeRef<KNxSketch3d>& sketch) {
    m_work = work;
    if (m_workPart || sketch.GetSerial() != 0) WorkPart().sketch = sketch;
    NHeRef<KNxFragment> fragment = GetFragment();
    if (!work || m_listed || !fragment.HasTarget()) return;
    fragment->AddBrowserNode(this);
    m_listed = true;
  }

 private:
  struct Work {
    NHeRef<KNxSketch3d> sketch;
    NHeRef<KNxUCS> ucs;
    NHeRef<NHeIDed> definition;
  };
  Work& WorkPart() {
    if (!m_workPart) m_workPart = std::make_unique<Work>();
    return *m_workPart;
  }
  std::unique_ptr<Work> m_workPart;
};
