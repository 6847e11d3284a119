#pragma once
// Fixture for the sketch export and import: a part document whose active part
// node is the top of its scene, helpers that build 2D and 3D sketches in its
// browser and scene, and names for the geometries so that tests read what
// the exporter hands on.
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "document/VrnDocumentFixture.h"
#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/jp/HVxOccGraphicsAttribute.h"
#include "platform/jp/JPxColorMaterialPrimAttr.h"
#include "platform/jp/JPxDisplayListLine.h"
#include "platform/jp/JPxGroupNode.h"
#include "platform/jp/JPxSceneVisibilityAttr.h"
#include "platform/jp/QWxRigidSetInstanceNode.h"
#include "platform/jp/QWxSketchNode.h"
#include "platform/jp/V7xSketch3dNode.h"
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxLine2.h"
#include "platform/kn/KNxPlanarSketch.h"
#include "platform/kn/KNxPoint2.h"
#include "platform/kn/KNxPoint3.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/standin/JpControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"

class SketchSceneFixture : public VrnDocumentFixture {
 protected:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    doc = standin::NewPartDoc();
    top = Segment()->Create<JPxGroupNode>(1);
    standin::SetActivePartNode(doc, top);
    browser = doc->GetPart()->GetFragment();
  }

  NHeSegment* Segment() const { return doc->GetSegment(); }

  // A 2D sketch listed last in the browser, its node a child of `parent` (null: of none).
  QWxSketchNode* Sketch2d(JPxGroupNode* parent, LONG id, bool visible = true) {
    auto* sketch = Segment()->Create<KNxPlanarSketch>(static_cast<ULONG>(id));
    browser->AddBrowserNode(sketch);
    sketch->SetVisible(visible);
    auto* node = Segment()->Create<QWxSketchNode>(id, NHeRef<KNxPlanarSketch>(sketch));
    if (parent) parent->AddChild(node);
    return node;
  }
  V7xSketch3dNode* Sketch3d(JPxGroupNode* parent, LONG id) {
    auto* sketch = Segment()->Create<KNxSketch3d>(static_cast<ULONG>(id));
    browser->AddBrowserNode(sketch);
    auto* node = Segment()->Create<V7xSketch3dNode>(id, NHeRef<KNxSketch3d>(sketch));
    if (parent) parent->AddChild(node);
    return node;
  }
  // A named line of the node's sketch, drawn by an item of the node.
  KNxLine2* Line2(QWxSketchNode* node, const std::string& name) {
    auto* line = Segment()->Create<KNxLine2>(NHeRef<KNxFragment>(browser), node->GetSketch());
    node->GetSketch()->AddGeometry(NHeRef<KNxGeometry>(line));
    JPxDisplayList* list = node->GetDisplayList(true);
    node->AddItem(NHeRef<NHeIDed>(line), list->GetSegment()->Create<JPxDisplayListLine>(list, HyGePoint3d(),
                                                                                         HyGePoint3d(1, 0, 0)));
    names[line->GetSerial()] = name;
    return line;
  }
  KNxPoint2* Point2(QWxSketchNode* node, const std::string& name, const HyGePoint2d& at) {
    auto* point = Segment()->Create<KNxPoint2>(NHeRef<KNxFragment>(browser), node->GetSketch(), at);
    node->GetSketch()->AddGeometry(NHeRef<KNxGeometry>(point));
    names[point->GetSerial()] = name;
    return point;
  }
  // Places the definition under `in` through a rigid-set instance moved by x,
  // with a colour override when `colour` is given.
  QWxRigidSetInstanceNode* Place(JPxGroupNode* in, QWxSketchNode* definition, LONG id, double x,
                                 const WLxColor* colour = nullptr, bool colourOn = true) {
    auto* instance = Segment()->Create<QWxRigidSetInstanceNode>(id, NHeRef<JPxSceneNode>(definition));
    instance->SetTransform(HyGeMatrix3d::translation(x, 0, 0));
    if (colour) instance->GetAttributeStack(true)->Push(std::make_unique<HVxOccGraphicsAttribute>(*colour, colourOn));
    in->AddChild(instance);
    return instance;
  }
  static void Hide(JPxSceneNode* node) {
    node->GetAttributeStack(true)->Push(std::make_unique<JPxSceneVisibilityAttr>(false));
  }
  static void Colour(JPxDisplayListItem* item, const WLxColor& colour) {
    item->GetAttributes(true)->Push(item->GetSegment()->Create<JPxColorMaterialPrimAttr>(colour, 1));
  }


 public:
  std::string Name(const NHeIDed* object) const {
    if (!object) return "none";
    auto it = names.find(object->GetSerial());
    return it == names.end() ? "?" : it->second;
  }
  // Coordinates rounded to 1e-9 (and shown with 6 digits), so that computed
  // ends read as the numbers they are.
  static std::string Text(const HyGePoint3d& p) {
    const auto round = [](double v) {
      const double r = std::round(v * 1e9) / 1e9;
      return r == 0.0 ? 0.0 : r;
    };
    std::ostringstream out;
    out << "(" << round(p.x) << "," << round(p.y) << "," << round(p.z) << ")";
    return out.str();
  }
  static std::string Text(const WLxColor& c) {
    if (c == WLxColor::notAColor) return "none";
    std::ostringstream out;
    out << c.Red() << "," << c.Green() << "," << c.Blue() << "," << c.Alpha();
    return out.str();
  }

 protected:
  KYxPartDoc* doc = nullptr;
  JPxGroupNode* top = nullptr;
  KNxFragment* browser = nullptr;
  std::map<std::uint64_t, std::string> names;
};
