/*
 * Drives the exporter base class through a small subclass that plays the translator. Initialize
 * must come first, as it collects the nodes and their visibility; ExportWorkFeatures then walks
 * those nodes and registers a path for each geometry it recognises, and FindGeometryPath answers
 * from what was registered.
 */
#include "document/QLxWorkGeometryExporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/QLxWorkFeatureUtilities.h"
#include "document/WorkFeatureSceneFixture.h"
#include "platform/yk/SmartPtr.h"

namespace {

// A translator's exporter: records each collected work geometry's path as
// [parent id, its own id] and what visibility it was collected with.
class RecordingExporter : public QLxWorkGeometryExporter {
 public:
  using QLxWorkGeometryExporter::QLxWorkGeometryExporter;

  bool ExportWorkFeatures() override {
    for (const NHeRef<JPxSceneNode>& node : GetNodes()) {
      // The filters are tried in turn until one yields a geometry. A UCS node matches none of the
      // three and is skipped, so four collected nodes give three records.
      NHeRef<KNxGeometry3> geometry = QLxWorkFeatureUtilities::IsExportableWorkPlaneNode(node);
      if (!geometry.HasTarget()) geometry = QLxWorkFeatureUtilities::IsExportableWorkAxisNode(node);
      if (!geometry.HasTarget()) geometry = QLxWorkFeatureUtilities::IsExportableWorkPointNode(node);
      if (!geometry.HasTarget()) continue;
      SetGeometryPath(geometry, {GetParentId(), ZEP::UTF8String(geometry->GetName())});
      visible.push_back(IsNodeVisible(node));
    }
    return true;
  }
  std::size_t VisibilityEntries() const { return GetNodeVisibility().size(); }

  std::vector<bool> visible;
};

class WorkGeometryExport : public WorkFeatureSceneFixture {};

TEST_F(WorkGeometryExport, FindsThePathOfEveryExportedGeometryOnly) {
  // Hidden before Initialize, because visibility is judged when the nodes are collected, not when
  // they are exported.
  point_->SetVisible(false);
  SmartPtr<RecordingExporter> exporter(new RecordingExporter(part_, "Top"));
  EXPECT_EQ(exporter->SceneDoc(), part_);
  EXPECT_EQ(exporter->GetParentId(), ZEP::UTF8String("Top"));
  ZEP::FilterOptions filter;
  exporter->Initialize(&filter, kQLxViewByNodeVisibility);
  ASSERT_EQ(exporter->Size(), 4u);
  ASSERT_TRUE(exporter->ExportWorkFeatures());
  EXPECT_EQ(exporter->visible, (std::vector<bool>{true, true, false}));

  struct Case {
    const char* title;
    NHeRef<KNxGeometry3> geometry;
    bool found;
    ZEP::IdSet expected;
  };
  const Case cases[] = {
      {"work plane", NHeRef<KNxGeometry3>(plane_), true, {"Top", "Plane"}},
      {"hidden work point", NHeRef<KNxGeometry3>(point_), true, {"Top", "Point"}},
      {"base plane, never exported", NHeRef<KNxGeometry3>(basePlane_), false, {"kept"}},
      {"axis of a UCS", NHeRef<KNxGeometry3>(ucs_->GetXAxis()), false, {"kept"}},
      {"no geometry", NHeRef<KNxGeometry3>(), false, {"kept"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // A failed lookup must leave the caller's path as it was, hence the preset entry.
    ZEP::IdSet path{"kept"};
    EXPECT_EQ(exporter->FindGeometryPath(c.geometry, path), c.found);
    EXPECT_EQ(path, c.expected);
  }
}

TEST_F(WorkGeometryExport, InitializeTwiceAppendsTheNodesAgain) {
  SmartPtr<RecordingExporter> exporter(new RecordingExporter(part_, "Top"));
  ZEP::FilterOptions filter;
  exporter->Initialize(&filter, kQLxViewByNodeVisibility);
  point_->SetVisible(false);
  exporter->Initialize(&filter, kQLxViewByNodeVisibility);
  // The list grows from 4 to 8, while the visibility map, keyed by node, keeps one entry for each
  // of the 4 nodes.
  EXPECT_EQ(exporter->Size(), 8u);
  EXPECT_EQ(exporter->VisibilityEntries(), 4u);
  // The second collection's judgement stands.
  ASSERT_TRUE(exporter->ExportWorkFeatures());
  // The point was visible in the first collection, but both of its list entries read the same map
  // entry, now false.
  EXPECT_EQ(exporter->visible, (std::vector<bool>{true, true, false, true, true, false}));
}

}  // namespace
