#pragma once
// The root of a document's scene graph: the document's root scene node, made
// with an (empty) attribute stack of its own. The stand-in scene is a list of
// world boxes, one per displayed object (standin::AddSceneBox); a bounds
// visitor gathers them.
//  1. JPxBoundsVisitor visitor(context);  (a new graphics context)
//  2. root->Accept(visitor);
//  3. visitor.GetBounds() is the world box of the whole scene (empty for an
//     empty scene).
#include <vector>

#include "platform/hyge/HyGeBox3d.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/wl/WLxCamera.h"
#include "platform/jp/JPxGraphicsContext.h"

class JPxBoundsVisitor;
namespace standin::detail {
struct SceneRootAccess;
}

class JPxSceneRoot : public JPxSceneNode {
 public:
  JPxSceneRoot() : JPxSceneNode(0) { GetAttributeStack(true); }

  void Accept(JPxBoundsVisitor& visitor) const;
  const std::vector<HyGeBox3d>& GetWorldBoxes() const { return m_boxes; }

  // Fits the camera to the scene: the target becomes the centre of the scene's
  // bounds, the position moves along the camera's viewing direction (position
  // minus target; +z when they coincide) to the diagonal's length from the
  // centre, and both field sizes become that length. The up vector stays.
  // False, with the camera untouched, for an empty scene; fails (false) as
  // "JPxSceneRoot::FitCamera".
  bool FitCamera(WLxCamera& camera) const;

 private:
  friend struct standin::detail::SceneRootAccess;

  std::vector<HyGeBox3d> m_boxes;
};

class JPxBoundsVisitor {
 public:
  explicit JPxBoundsVisitor(JPxGraphicsContext& context) : m_context(context) {}
  void VisitWorldBox(const HyGeBox3d& box) { m_bounds.addBox(box); }
  const HyGeBox3d& GetBounds() const { return m_bounds; }
  JPxGraphicsContext& GetContext() const { return m_context; }

 private:
  JPxGraphicsContext& m_context;
  HyGeBox3d m_bounds;
};
