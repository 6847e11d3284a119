#include "document/QLxWorkFeatureImporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/VrnDocumentFixture.h"
#include "platform/jp/HVxSceneNodeUtil.h"
#include "platform/jp/HVxUCSNode.h"
#include "platform/jp/HVxWorkaxisNode.h"
#include "platform/jp/HVxWorkplaneNode.h"
#include "platform/jp/HVxWorkpointNode.h"
#include "platform/jp/JPxSceneVisibilityAttr.h"
#include "platform/kn/KNxLineCopyLine.h"
#include "platform/kn/KNxPointCopyPoint.h"
#include "platform/kn/KNxPointLineNormalPlane.h"
#include "platform/standin/JpControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"

// The importer's private creators, map and checks, as the tests reach them.
struct QLxWorkFeatureImporterTestAccess {
  // Returns the map itself and not a copy, so a test can plant an entry and see whether the
  // importer keeps it.
  static QLxVrnUtils::NameMap& UsedNames(QLxWorkFeatureImporter& importer) { return importer.m_usedNames; }
  static bool HaveWorkFeature(const QLxWorkFeatureImporter& importer) { return importer.bHaveWorkFeature(); }
  // One creator on a part document's target, as CreateWorkFeatures sets it up.
  static eQLxStatus CreateOneKind(QLxWorkFeatureImporter& importer, KYxPartDoc* document, int kind,
                                  WorkFeaturesEntities& entities) {
    NHeRef<KNxFragment> fragment(document->GetPart()->GetFragment());
    NHeSegment* design = document->GetDCSegment();
    NHeSegment* scene = document->GetSegment();
    NHeRef<HVxComponentNode> node(NHeRef<JPxGroupNode>(document->GetActivePartNode()));
    // Numbered as failedKind in the failure test; values other than 0, 1 and 2 go to coordinate
    // systems.
    switch (kind) {
      case 0: return importer.CreateWorkPoint(fragment, node, design, scene, entities.m_workPoints);
      case 1: return importer.CreateWorkAxis(fragment, node, design, scene, entities.m_workAxes);
      case 2: return importer.CreateWorkPlane(fragment, node, design, scene, entities.m_workPlanes);
      default:
        return importer.CreateCoordinateSystem(fragment, node, design, scene,
                                               entities.m_coordinateSystems);
    }
  }
};

namespace {

using Access = QLxWorkFeatureImporterTestAccess;

QLxWorkFeature Common(std::int32_t value, const wchar_t* name, const char* id, bool visible = true) {
  QLxWorkFeature common;
  common.m_translatorValue1 = value;
  // Ten times the first value, so a swap of the two is visible: record 3 carries 3 and 30.
  common.m_translatorValue2 = value * 10;
  common.m_name = name;
  common.m_visible = visible;
  common.m_id = id;
  return common;
}

// One record of each kind, in the lists a translator hands over.
struct Records {
  std::vector<QLxWorkPoint> points;
  std::vector<QLxWorkAxis> axes;
  std::vector<QLxWorkPlane> planes;
  std::vector<QLxUCS> systems;
  std::vector<QLxWorkFeatureObj> objects;

  explicit Records(bool visible = true) {
    points.push_back({Common(1, L"datum", "p1", visible), HyGePoint3d(1, 2, 3)});
    axes.push_back({Common(2, L"Edge", "a1", visible), HyGeLineSeg3d({0, 0, 0}, {0, 5, 0})});
    // The name differs from the axis's in case alone, which makes a clash inside one import. The
    // corners (0,0,4) and (2,3,4) lie in the plane z = 4 and are ordered, so this plane qualifies
    // for a box.
    planes.push_back({Common(3, L"EDGE", "w1", visible), HyGePlane({0, 0, 4}, {0, 0, 1}), {0, 0, 4}, {2, 3, 4}});
    // The axes (0,1,0) and (-1,0,0) are the world x and y turned a quarter about z. A coordinate
    // system that ignored them would end its x axis at (6,0,0) instead of (5,1,0).
    systems.push_back({Common(4, L"Frame", "u1", visible), HyGePoint3d(5, 0, 0), {0, 1, 0}, {-1, 0, 0}});
  }
  // The importer receives the addresses of these vectors and CreateWorkFeatures takes no lists of
  // its own, so this Records must stay alive and in place until the import has run.
  QLxWorkFeatureImporter Importer(YKxSceneDoc* document, bool applyVisibility) {
    return QLxWorkFeatureImporter(document, &points, &axes, &planes, &systems, &objects, applyVisibility);
  }
};

enum class DocKind { kPart, kAssembly };

class WorkFeatureImport : public VrnDocumentFixture {
 protected:
  // A document of the kind with its component scene node and one browser
  // node already labelled "Datum".
  YKxSceneDoc* NewDocument(DocKind kind) {
    KNxFragment* fragment = nullptr;
    if (kind == DocKind::kPart) {
      KYxPartDoc* part = standin::NewPartDoc();
      componentNode_ = standin::NewActivePartNode(part);
      fragment = part->GetPart()->GetFragment();
      document_ = part;
    } else {
      HJxAssmDoc* assembly = standin::NewAssemblyDoc();
      // The component comes first because the fragment below is reached through
      // assembly->GetComponent().
      standin::NewDocComponent(assembly)->GetFragment();
      componentNode_ = standin::NewAssemblyScene(assembly);
      fragment = assembly->GetComponent()->GetFragment();
      document_ = assembly;
    }
    // Differs from the point record's name "datum" in case alone, so the two clash when names are
    // compared without regard to case.
    standin::AddNode(fragment, 1, L"DATUM");
    return document_;
  }
  static const char* Title(DocKind kind) { return kind == DocKind::kPart ? "part" : "assembly"; }

  // NewDocument replaces both pointers. After standin::Reset() a test must call it again before
  // using them.
  YKxSceneDoc* document_ = nullptr;
  HVxComponentNode* componentNode_ = nullptr;
};

TEST_F(WorkFeatureImport, CreatesEveryKindNamedAgainstTheDocumentsLabels) {
  for (DocKind kind : {DocKind::kPart, DocKind::kAssembly}) {
    SCOPED_TRACE(Title(kind));
    standin::Reset();
    YKxSceneDoc* document = NewDocument(kind);
    Records records;
    WorkFeaturesEntities entities;
    QLxWorkFeatureImporter importer = records.Importer(document, true);
    ASSERT_EQ(importer.CreateWorkFeatures(&entities), kQLxStatusSuccess);

    // Sizes are asserted before the lookups, since at() throws when a key is missing.
    ASSERT_EQ(entities.m_workPoints.size(), 1u);
    ASSERT_EQ(entities.m_workAxes.size(), 1u);
    ASSERT_EQ(entities.m_workPlanes.size(), 1u);
    ASSERT_EQ(entities.m_coordinateSystems.size(), 1u);
    NHeRef<KNxPoint3> point = entities.m_workPoints.at("p1");
    NHeRef<KNxLine3> axis = entities.m_workAxes.at("a1");
    NHeRef<KNxPlane> plane = entities.m_workPlanes.at("w1");
    NHeRef<KNxUCS> ucs = entities.m_coordinateSystems.at("u1");
    EXPECT_EQ(point->GetPoint(false), HyGePoint3d(1, 2, 3));
    EXPECT_EQ(axis->GetLineSeg().endPoint(), HyGePoint3d(0, 5, 0));
    EXPECT_EQ(plane->GetPlane(), records.planes[0].m_plane);
    EXPECT_EQ(ucs->GetOrigin()->GetPoint(false), HyGePoint3d(5, 0, 0));
    EXPECT_TRUE(ucs->GetXAxis()->GetLineSeg().endPoint().isEqualTo({5, 1, 0}));

    // Names: "datum" meets "DATUM"; the plane's "EDGE" meets the axis just made.
    EXPECT_EQ(point->GetName(), L"datum:1");
    // A name without a clash stays bare; one that clashes keeps its own spelling and gets a number
    // starting at 1.
    EXPECT_EQ(axis->GetName(), L"Edge");
    EXPECT_EQ(plane->GetName(), L"EDGE:1");
    EXPECT_EQ(ucs->GetName(), L"Frame");
    for (KNxGeometry3* geometry : {static_cast<KNxGeometry3*>(point.GetTarget()),
                                   static_cast<KNxGeometry3*>(axis.GetTarget()),
                                   static_cast<KNxGeometry3*>(plane.GetTarget())}) {
      EXPECT_TRUE(geometry->IsWorkGeometry());
      EXPECT_FALSE(geometry->IsGrounded());
      EXPECT_TRUE(geometry->IsVisible());
    }
    // The coordinate system is absent from the expected list: three serials, in creation order,
    // for four features.
    std::vector<std::uint64_t> registered;
    for (const auto& ref : standin::RegisteredRefs()) registered.push_back(ref.serial);
    EXPECT_EQ(registered, (std::vector<std::uint64_t>{point.GetSerial(), axis.GetSerial(), plane.GetSerial()}));

    // One output record per feature, in kind order, carrying the source's values.
    ASSERT_EQ(records.objects.size(), 4u);
    const NHeRef<KNxNode> shown[] = {point, axis, plane, ucs};
    for (std::size_t i = 0; i < 4; ++i) {
      const QLxWorkFeatureObj& object = records.objects[i];
      EXPECT_EQ(object.m_translatorValue1, static_cast<std::int32_t>(i + 1));
      EXPECT_EQ(object.m_translatorValue2, static_cast<std::int32_t>((i + 1) * 10));
      // The id is not copied to the output record; it lives on as the key in the entity maps.
      EXPECT_TRUE(object.m_id.empty());
      ASSERT_TRUE(object.m_sceneNode.HasTarget());
      // The scene node carries the node id of its document node, which is how the two are matched
      // here.
      EXPECT_EQ(object.m_sceneNode->GetNodeId(), static_cast<LONG>(shown[i]->GetNodeId()));
    }
    EXPECT_EQ(records.objects[1].m_name, L"Edge");
    // Converting a reference to a class its target does not have leaves it without a target, so
    // these lines check the class of each scene node.
    EXPECT_TRUE(NHeRef<HVxWorkpointNode>(records.objects[0].m_sceneNode).HasTarget());
    EXPECT_TRUE(NHeRef<HVxWorkaxisNode>(records.objects[1].m_sceneNode).HasTarget());
    EXPECT_TRUE(NHeRef<HVxWorkplaneNode>(records.objects[2].m_sceneNode).HasTarget());
    EXPECT_TRUE(NHeRef<HVxUCSNode>(records.objects[3].m_sceneNode).HasTarget());

    // The three nodes, then the UCS and its seven geometries, under the component node.
    const auto children = componentNode_->GetChildren();
    ASSERT_EQ(children.size(), 11u);
    // The coordinate system's node comes before its geometries, so indices 0 to 3 line up with the
    // output records and 4 to 10 are the geometries.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(children[i], records.objects[i].m_sceneNode);

    if (kind == DocKind::kPart) {
      // In a part the point, axis and plane keep definitions that refer to source geometry. The
      // plane's is a point and a normal line, here from (0,0,4) along (0,0,1) to (0,0,5).
      NHeRef<KNxPointCopyPoint> copy(point->GetDefinition());
      ASSERT_TRUE(copy.HasTarget());
      EXPECT_EQ(copy->GetSource()->GetPoint(false), point->GetPoint(false));
      NHeRef<KNxLineCopyLine> lineCopy(axis->GetDefinition());
      ASSERT_TRUE(lineCopy.HasTarget());
      EXPECT_EQ(lineCopy->GetSource()->GetLineSeg().endPoint(), HyGePoint3d(0, 5, 0));
      NHeRef<KNxPointLineNormalPlane> normal(plane->GetDefinition());
      ASSERT_TRUE(normal.HasTarget());
      EXPECT_EQ(normal->GetPoint()->GetPoint(false), HyGePoint3d(0, 0, 4));
      EXPECT_EQ(normal->GetLine()->GetLineSeg().endPoint(), HyGePoint3d(0, 0, 5));
      EXPECT_EQ(normal->GetOption(), 0);
      EXPECT_FALSE(standin::JournalHas("HVxWorkpointNode::BuildSceneNode"));
    } else {
      // In an assembly the point has no definition, and its scene node comes from an explicit
      // BuildSceneNode call that the part route does not make.
      EXPECT_FALSE(point->GetDefinition().HasTarget());
      EXPECT_TRUE(JournalHasLine("HVxWorkpointNode::BuildSceneNode " + std::to_string(point->GetNodeId()) + " 0"));
      EXPECT_TRUE(JournalHasLine("HVxWorkplaneNode::BuildSceneNode " + std::to_string(plane->GetNodeId()) + " 0"));
    }
  }
}

TEST_F(WorkFeatureImport, ARepeatedIdKeepsTheFirstFeatureInTheMap) {
  YKxSceneDoc* document = NewDocument(DocKind::kPart);
  std::vector<QLxWorkPoint> points = {{Common(1, L"A", "same"), HyGePoint3d(1, 0, 0)},
                                      {Common(2, L"B", "same"), HyGePoint3d(2, 0, 0)}};
  std::vector<QLxWorkFeatureObj> objects;
  WorkFeaturesEntities entities;
  QLxWorkFeatureImporter importer(document, &points, nullptr, nullptr, nullptr, &objects, false);
  ASSERT_EQ(importer.CreateWorkFeatures(&entities), kQLxStatusSuccess);
  // Both records are created, giving two output records and two scene nodes; only the map drops
  // the second. The point at (2,0,0) is therefore reachable through objects[1] but not by its id.
  ASSERT_EQ(objects.size(), 2u);
  ASSERT_EQ(entities.m_workPoints.size(), 1u);
  EXPECT_EQ(entities.m_workPoints.at("same")->GetPoint(false), HyGePoint3d(1, 0, 0));
  EXPECT_EQ(componentNode_->GetChildren().size(), 2u);
}

TEST_F(WorkFeatureImport, HiddenRecordsAreHiddenOnlyWithApplyVisibility) {
  struct Case {
    DocKind kind;
    bool apply;
  };
  for (const Case& c : {Case{DocKind::kPart, true}, Case{DocKind::kPart, false}, Case{DocKind::kAssembly, true},
                        Case{DocKind::kAssembly, false}}) {
    SCOPED_TRACE(std::string(Title(c.kind)) + (c.apply ? ", applied" : ", not applied"));
    standin::Reset();
    YKxSceneDoc* document = NewDocument(c.kind);
    Records records(false);
    WorkFeaturesEntities entities;
    ASSERT_EQ(records.Importer(document, c.apply).CreateWorkFeatures(&entities), kQLxStatusSuccess);
    NHeRef<KNxUCS> ucs = entities.m_coordinateSystems.at("u1");
    const NHeRef<KNxNode> features[] = {entities.m_workPoints.at("p1"), entities.m_workAxes.at("a1"),
                                        entities.m_workPlanes.at("w1"), ucs};
    for (const NHeRef<KNxNode>& feature : features) EXPECT_EQ(feature->IsVisible(), !c.apply);

    const bool partApplied = c.apply && c.kind == DocKind::kPart;
    // A part hides the scene nodes, the UCS's own geometries with them.
    for (const NHeRef<KNxNode>& owned : {NHeRef<KNxNode>(ucs->GetXYPlane()), NHeRef<KNxNode>(ucs->GetZAxis()),
                                         NHeRef<KNxNode>(ucs->GetOrigin())})
      EXPECT_EQ(owned->IsVisible(), !partApplied);
    auto* attr = records.objects[0].m_sceneNode->GetAttributeStack()->FindVisibilityAttr();
    // When nothing is hidden the node has no visibility attribute at all, rather than one saying
    // visible. In an assembly there is none even with hiding applied, since the request does the
    // work there.
    EXPECT_EQ(attr != nullptr, partApplied);
    // An assembly asks its visibility request once per feature and updates its views each time.
    const bool assemblyApplied = c.apply && c.kind == DocKind::kAssembly;
    // Four features, so four requests: the coordinate system counts as one, and its own geometries
    // stay visible.
    EXPECT_EQ(JournalLines({"Execute HJxVisibilityRequest(object, visible=0, 1, 0)"}).size(),
              assemblyApplied ? 4u : 0u);
    EXPECT_EQ(standin::UpdateAllViewsCount(document), assemblyApplied ? 4 : 0);
  }
}

TEST_F(WorkFeatureImport, APlaneBoxIsSetOnlyForDistinctOrderedCorners) {
  // The x coordinates decide the order: lower-left x may equal upper-right x but not pass it, and
  // the corners as a whole must differ. With 5 against 3 there is no box although y runs from 0 up
  // to 4; with x equal at 1, the differing y values -2 and 4 are enough.
  struct Case {
    const char* title;
    HyGePoint3d lowerLeft, upperRight;
    bool box;
  };
  const Case cases[] = {
      {"ordered corners", {-1, -2, 0}, {3, 4, 0}, true},
      {"equal x, other corners differ", {1, -2, 0}, {1, 4, 0}, true},
      {"lower-left x past upper-right x", {5, 0, 0}, {3, 4, 0}, false},
      {"equal corners", {2, 2, 0}, {2, 2, 0}, false},
  };
  for (DocKind kind : {DocKind::kPart, DocKind::kAssembly})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Title(kind)) + ": " + c.title);
      standin::Reset();
      YKxSceneDoc* document = NewDocument(kind);
      std::vector<QLxWorkPlane> planes = {{Common(1, L"Top", "w"), HyGePlane(), c.lowerLeft, c.upperRight}};
      std::vector<QLxWorkFeatureObj> objects;
      WorkFeaturesEntities entities;
      QLxWorkFeatureImporter importer(document, nullptr, nullptr, &planes, nullptr, &objects, false);
      ASSERT_EQ(importer.CreateWorkFeatures(&entities), kQLxStatusSuccess);
      NHeRef<HVxWorkplaneNode> node(objects.at(0).m_sceneNode);
      ASSERT_TRUE(node.HasTarget());
      EXPECT_EQ(node->HasBox(), c.box);
      EXPECT_EQ(node->GetInvalidateCount(), c.box ? 1 : 0);
      if (!c.box) continue;
      EXPECT_EQ(node->GetLowerLeft(), c.lowerLeft);
      EXPECT_EQ(node->GetUpperRight(), c.upperRight);
      EXPECT_EQ(node->GetBoxLabel(), L"Top");
      EXPECT_EQ(node->GetBoxList(), node->GetDisplayList());
      EXPECT_TRUE(JournalHasLine("HVxWorkplaneNode::Invalidate " + std::to_string(node->GetNodeId()) + " 0 6"));
    }
}

TEST_F(WorkFeatureImport, AFailedFeatureFailsAloneAndTheImportAnswersFive) {
  // For points, axes and planes, a part fails at creating the geometry and an assembly at building
  // the scene node; coordinate systems go through HVxCGUCSRequest in both.
  struct Case {
    DocKind kind;
    const char* failure;
    int failedKind;  // 0 points, 1 axes, 2 planes, 3 coordinate systems
    eQLxStatus creatorStatus;
  };
  const Case cases[] = {
      {DocKind::kPart, "KNxPoint3::Create", 0, kQLxStatusWorkPointFailed},
      {DocKind::kPart, "KNxLine3::Create", 1, kQLxStatusWorkAxisFailed},
      {DocKind::kPart, "KNxPlane::Create", 2, kQLxStatusWorkPlaneFailed},
      {DocKind::kPart, "HVxCGUCSRequest", 3, kQLxStatusCoordSysFailed},
      {DocKind::kAssembly, "HVxWorkpointNode::BuildSceneNode", 0, kQLxStatusWorkPointFailed},
      {DocKind::kAssembly, "HVxWorkaxisNode::BuildSceneNode", 1, kQLxStatusWorkAxisFailed},
      {DocKind::kAssembly, "HVxWorkplaneNode::BuildSceneNode", 2, kQLxStatusWorkPlaneFailed},
      {DocKind::kAssembly, "HVxCGUCSRequest", 3, kQLxStatusCoordSysFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Title(c.kind)) + ": " + c.failure);
    standin::Reset();
    YKxSceneDoc* document = NewDocument(c.kind);
    Records records;
    // Each kind gets a second record, made after the failed one.
    records.points.push_back({Common(5, L"P2", "p2"), HyGePoint3d()});
    records.axes.push_back({Common(6, L"A2", "a2"), HyGeLineSeg3d({0, 0, 0}, {1, 0, 0})});
    records.planes.push_back({Common(7, L"W2", "w2"), HyGePlane(), {}, {}});
    records.systems.push_back({Common(8, L"U2", "u2"), HyGePoint3d(), {1, 0, 0}, {0, 1, 0}});
    WorkFeaturesEntities entities;
    // Armed after the set-up and good for one call. Points, axes, planes and coordinate systems
    // are made in that order, so the first matching call falls on the first record of the failing
    // kind and the second record still succeeds.
    standin::FailNext(c.failure);
    EXPECT_EQ(records.Importer(document, false).CreateWorkFeatures(&entities), kQLxStatusFailed);
    const std::size_t sizes[] = {entities.m_workPoints.size(), entities.m_workAxes.size(),
                                 entities.m_workPlanes.size(), entities.m_coordinateSystems.size()};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(sizes[k], k == c.failedKind ? 1u : 2u) << "kind " << k;
    // Eight records minus the failed one. With a failing axis the maps hold 2, 1, 2 and 2 entries,
    // and the failure leaves no output record behind.
    EXPECT_EQ(records.objects.size(), 7u);

    // CreateOneKind needs a part document. It exposes the status per kind, which
    // CreateWorkFeatures folds into kQLxStatusFailed.
    if (c.kind != DocKind::kPart) continue;
    // The creator's own answer.
    Records again;
    WorkFeaturesEntities more;
    QLxWorkFeatureImporter importer = again.Importer(document, false);
    standin::FailNext(c.failure);
    EXPECT_EQ(Access::CreateOneKind(importer, static_cast<KYxPartDoc*>(document), c.failedKind, more),
              c.creatorStatus);
    // The same importer, record and map again: a failed creator leaves nothing behind that stops a
    // second try.
    EXPECT_EQ(Access::CreateOneKind(importer, static_cast<KYxPartDoc*>(document), c.failedKind, more),
              kQLxStatusSuccess);
  }
}

TEST_F(WorkFeatureImport, NothingToCreateAnswersZeroAndLeavesTheNameMap) {
  std::vector<QLxWorkPoint> noPoints;
  std::vector<QLxWorkAxis> noAxes;
  std::vector<QLxWorkPlane> noPlanes;
  std::vector<QLxUCS> noSystems;
  std::vector<QLxWorkFeatureObj> objects;
  struct Case {
    const char* title;
    bool emptyLists;
  };
  // A null list and an empty one must behave alike.
  for (const Case& c : {Case{"no lists", false}, Case{"empty lists", true}}) {
    SCOPED_TRACE(c.title);
    YKxSceneDoc* document = NewDocument(DocKind::kPart);
    QLxWorkFeatureImporter importer(document, c.emptyLists ? &noPoints : nullptr, c.emptyLists ? &noAxes : nullptr,
                                    c.emptyLists ? &noPlanes : nullptr, c.emptyLists ? &noSystems : nullptr,
                                    &objects, true);
    // The import must return before it collects the document's labels: the entry planted here
    // survives with its value 3, and the label "DATUM" is not added beside it.
    Access::UsedNames(importer).emplace(CString(L"kept"), 3);
    EXPECT_FALSE(Access::HaveWorkFeature(importer));
    WorkFeaturesEntities entities;
    EXPECT_EQ(importer.CreateWorkFeatures(&entities), kQLxStatusSuccess);
    ASSERT_EQ(Access::UsedNames(importer).size(), 1u);
    EXPECT_EQ(Access::UsedNames(importer).at(CString(L"kept")), 3);
    EXPECT_TRUE(objects.empty());
    EXPECT_TRUE(componentNode_->GetChildren().empty());
  }
}

TEST_F(WorkFeatureImport, ADocumentNeitherPartNorAssemblyGetsNothing) {
  YKxSceneDoc* document = standin::NewSceneDoc(kYKxUnknownDocument);
  Records records;
  WorkFeaturesEntities entities;
  // Unlike an import with nothing to do, this is a failure, and it leaves no trace: no output
  // records, no points or coordinate systems in the maps, and no coordinate system request to the
  // host.
  EXPECT_EQ(records.Importer(document, true).CreateWorkFeatures(&entities), kQLxStatusFailed);
  EXPECT_TRUE(entities.m_workPoints.empty());
  EXPECT_TRUE(entities.m_coordinateSystems.empty());
  EXPECT_TRUE(records.objects.empty());
  EXPECT_FALSE(standin::JournalHas("Execute HVxCGUCSRequest"));
}

}  // namespace
