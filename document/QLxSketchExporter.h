#pragma once
// The base of a translator's sketch export. A translator derives from it,
// overrides the hooks for the geometry it writes and calls Export: the class
// walks the direct children of the document's top scene node (a part's active
// part node, an assembly's scene), picks the 2D and 3D sketches to export
// (visible ones, or all when the export-invisible flag is set; those above the
// part's stop node; each 2D definition once by itself unless an earlier sketch
// places it, and again through every visible instance) and hands each
// geometry to the hooks with its transform, colour and visibility.
//   class MyExporter : public QLxSketchExporter { ... overrides ... };
//   MyExporter exporter(document, kQLxViewByNodeVisibility, exportPoints);
//   exporter.Export();
// It owns only the list of definitions met during one walk; the document is
// the caller's. 2D geometry reaches translators through ConvertKNGeometry2;
// the class never calls the 2D curve hooks nor ExportPyWireBodies.
#include <string>
#include <vector>

#include "document/QLxViewTypeEnum.h"
#include "platform/hyge/HyGeCircArc2d.h"
#include "platform/hyge/HyGeCircArc3d.h"
#include "platform/hyge/HyGeEllipArc2d.h"
#include "platform/hyge/HyGeEllipArc3d.h"
#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/hyge/HyGeNurbCurve2d.h"
#include "platform/hyge/HyGeNurbCurve3d.h"
#include "platform/hyge/HyGeVector3d.h"
#include "platform/jp/JPxDisplayListItem.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/jp/JPxScenePath.h"
#include "platform/jp/QWxSketchNode.h"
#include "platform/kernel/PYxTypes.h"
#include "platform/kn/KNxGeometry2.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"
#include "platform/wl/WLxColor.h"
#include "services/QLxCountedObj.h"

class YKxSceneDoc;

class QLxSketchExporter : public QLxCountedObj {
 public:
  enum errTransCode : int {
    kOk = 0,        // go on; nothing failed
    kNotDone = 1,   // no input, or the hook did not convert the geometry
  };

  QLxSketchExporter(YKxSceneDoc* document, QLxViewTypeEnum viewType, bool exportPoints);
  ~QLxSketchExporter() override;

  // 0 for a document that is neither part nor assembly (nothing exported);
  // 1 for one without its top node; else the last sketch's geometry answer.
  errTransCode Export();

 protected:
  virtual errTransCode SketchBegin(NHeRef<JPxSceneNode> sketchNode, const JPxScenePath& path, bool visible);
  virtual void SketchEnd(NHeRef<JPxSceneNode> sketchNode);
  virtual errTransCode ConvertLine(const HyGePoint3d& start, const HyGePoint3d& end, const HyGeMatrix3d& transform,
                                   const WLxColor& colour, bool visible);
  virtual errTransCode ConvertKNGeometry2(NHeRef<KNxGeometry2> geometry, NHeRef<QWxSketchNode> sketchNode,
                                          const HyGeMatrix3d& transform, const WLxColor& colour, bool visible);
  virtual errTransCode ConvertCircle2d(const HyGeCircArc2d& arc, const HyGeMatrix3d& transform,
                                       const WLxColor& colour, bool visible);
  virtual errTransCode ConvertCircle3d(const HyGeCircArc3d& arc, const HyGeMatrix3d& transform,
                                       const WLxColor& colour, bool visible);
  virtual errTransCode ConvertEllipse2d(const HyGeEllipArc2d& arc, const HyGeMatrix3d& transform,
                                        const WLxColor& colour, bool visible);
  virtual errTransCode ConvertEllipse3d(const HyGeEllipArc3d& arc, const HyGeMatrix3d& transform,
                                        const WLxColor& colour, bool visible);
  virtual errTransCode ConvertBCurve2d(HyGeNurbCurve2d& curve, const HyGeMatrix3d& transform, const WLxColor& colour,
                                       bool visible);
  virtual errTransCode ConvertBCurve3d(HyGeNurbCurve3d& curve, const HyGeMatrix3d& transform, const WLxColor& colour,
                                       bool visible);
  // A sketch point: its untransformed position with the transform, colour and
  // (2D only) the point geometry; then, for the one-argument form, the placed
  // position.
  virtual errTransCode ConvertPoint(const HyGePoint3d& point, const HyGeMatrix3d& transform, const WLxColor& colour,
                                    NHeRef<KNxGeometry2> pointGeometry);
  virtual errTransCode ConvertPoint(const HyGePoint3d& point);
  virtual errTransCode ExportPyWireBodies(std::vector<PYxBODY>& bodies, std::wstring& name);

  // The geometry of one sketch node: 2D curves and points, or 3D curves (and,
  // with the point flag, 3D points, whose answer is kept); 1 for other nodes.
  errTransCode GetSketchGeometries(NHeRef<JPxSceneNode> sketchNode, JPxScenePath& path);
  // The colour attribute on the item's own stack; (-1, -1, -1, 1) without one.
  // Parent items are not searched.
  WLxColor GetItemColor(NHeRef<JPxDisplayListItem>& item);
  // Whether a 3D annotation anchor hangs on the geometry's first sketch point,
  // sketch curve or promoted anchor constraint.
  static bool IsAnnoAttachedToSketchCurve(NHeRef<KNxGeometry2> geometry);

  // Set by derived exporters: export sketches that are not visible too.
  bool m_exportInvisible = false;

 private:
  errTransCode GetSketchCurves(const std::vector<NHeRef<JPxSceneNode>>& nodes, const NHeRef<KNxNode>& stop,
                               JPxScenePath& path);
  errTransCode Get2DSketchCurves(NHeRef<QWxSketchNode> node, JPxScenePath& path);
  errTransCode Get2DSketchInstanceCurves(NHeRef<QWxSketchNode> node, JPxScenePath& path, WLxColor& colour);
  errTransCode Get2DNormalSketchCurves(NHeRef<QWxSketchNode> node, const WLxColor& colour, bool visible,
                                       JPxScenePath& path);
  errTransCode Get2DSketchPoints(NHeRef<QWxSketchNode> node, const WLxColor& colour, const HyGeMatrix3d& transform,
                                 bool transformPoints);
  errTransCode Get3DSketchCurves(NHeRef<JPxSceneNode> node);
  errTransCode Get3DSketchPoints(NHeRef<JPxSceneNode> node);
  errTransCode CollectSketchNodeDef(NHeRef<QWxSketchNode> node);

  bool IsSketchNodeVisible(const NHeRef<JPxSceneNode>& node, const NHeRef<KNxNode>& sketch) const;
  bool IsExportedDefinition(const NHeRef<QWxSketchNode>& node) const;
  void AddExportedDefinition(const NHeRef<QWxSketchNode>& node);

  std::vector<NHeRef<QWxSketchNode>> m_exportedDefinitions;
  YKxSceneDoc* m_document;
  bool m_exportPoints;
  QLxViewTypeEnum m_viewType;
};
