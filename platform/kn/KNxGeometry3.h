#pragma once
// Design-data geometry of a fragment that the user sees as a feature: a work
// point, axis or plane (KNxPoint3, KNxLine3, KNxPlane) or a geometry of a user
// coordinate system. It is a feature-tree node made on a fragment, with a node
// id the fragment hands out; it joins the fragment's browser when it is marked
// as work geometry. It carries the host's work and grounded marks, the UCS it
// belongs to (empty for a feature of its own) and its host definition (the
// object that defines it, set by the definition when that is made).
// The kinds are made through their Create functions, which answer null when
// the segment or the fragment is missing or when a test makes them fail.
#include <utility>

#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"

class KNxSketch3d;
class KNxUCS;

class KNxGeometry3 : public KNxNode {
 public:
  explicit KNxGeometry3(const NHeRef<KNxFragment>& fragment)
      : KNxNode(fragment.HasTarget() ? fragment->NewNodeId() : 0) {
    SetFragment(fragment);
  }

  bool IsWorkGeometry() const { return m_work; }
  NHeRef<KNxSketch3d> GetWorkSketch3d() const { return m_workSketch; }
  bool IsGrounded() const { return m_grounded; }
  void SetGrounded(bool grounded) { m_grounded = grounded; }
  NHeRef<KNxUCS> GetUCS() const { return m_ucs; }
  void SetUCS(const NHeRef<KNxUCS>& ucs) { m_ucs = ucs; }
  NHeRef<NHeIDed> GetDefinition() const { return m_definition; }
  void SetDefinition(const NHeRef<NHeIDed>& definition) { m_definition = definition; }

 protected:
  // Marks (or unmarks) the geometry as work geometry, of the 3D sketch when one
  // is given; marked geometry is listed in its fragment's browser once.
  void MarkAsWork(bool work, const NHeRef<KNxSketch3d>& sketch) {
    m_work = work;
    m_workSketch = sketch;
    NHeRef<KNxFragment> fragment = GetFragment();
    if (!work || m_listed || !fragment.HasTarget()) return;
    fragment->AddBrowserNode(this);
    m_listed = true;
  }

 private:
  bool m_work = false;
  bool m_listed = false;
  bool m_grounded = true;
  NHeRef<KNxSketch3d> m_workSketch;
  NHeRef<KNxUCS> m_ucs;
  NHeRef<NHeIDed> m_definition;
};
