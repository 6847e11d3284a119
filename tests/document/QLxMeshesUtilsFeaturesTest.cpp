// Mesh features and mesh folders of a part: what the requests are given, the
// names, and what a failure leaves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "document/QLxMeshesUtils.h"
#include "document/VrnDocumentFixture.h"
#include "platform/jp/JPxMeshBodyNode.h"
#include "platform/jp/JPxMeshFeatureNode.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/standin/GvControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

using QLxMeshesUtils::IndexedMeshes;
using QLxMeshesUtils::UsedNames;

// Gives each test a part with one visible folder, "Scans", its scene node and the map of used
// names. The tests pass folder, node and map on to the calls, as those need all of them to make a
// feature and name it.
class MeshFeatures : public VrnDocumentFixture {
 protected:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    document = standin::NewPartDoc(L"D:\\Parts\\Meshes.vhp");
    ASSERT_TRUE(QLxMeshesUtils::CreateMeshGroup(document, L"Scans", folder, groupNode, names, true));
    // Drops the entries of the set-up, so a journal check sees what the test itself did.
    standin::ClearJournal();
  }

  // A mesh whose every list and value differs from the others.
  static QLxVarnholtMeshInfo Info() {
    QLxVarnholtMeshInfo info;
    info.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    info.vertexIndices = {0, 1, 2};
    // Normals of length 2 and 5, so a normalisation shows: they would become (0,0,1) and
    // (0.6,0,0.8).
    info.normals = {{0, 0, 2}, {3, 0, 4}};
    info.normalIndices = {0, 1, 1};
    // The single values 11, 22, 5 and 6 all differ, so two arguments passed in each other's place
    // would fail a comparison.
    info.requestValue1 = 11;
    info.name = L"Scan";
    info.requestValue2 = 22;
    info.colors = {WLxColor(1, 0, 0), WLxColor(0, 1, 0)};
    info.texCoordSets = {{{0.5f, 0.25f}}};
    info.indexList1 = {7};
    info.indexList2 = {8, 8};
    info.uniformStyleValue = 5;
    info.styleList = {-2, 4};
    info.indexList3 = {9, 9, 9};
    info.requestFlag = 6;
    return info;
  }

  // Finds the scene node by the feature's tag. The cast gives null for a node of another type, so
  // the result is to be checked before use.
  static const JPxMeshFeatureNode* SceneNodeOf(const NHeRef<KNxMeshFeature>& feature) {
    return dynamic_cast<const JPxMeshFeatureNode*>(
        JPxSceneTagMap::Get().Lookup(NHeRef<NHeIDed>(feature), kJPxMeshFeatureTag));
  }

  KYxPartDoc* document = nullptr;
  NHeRef<KNxMeshFolder> folder;
  NHeRef<JPxMeshGroupNode> groupNode;
  // Carried from one creation to the next, which is how a second "Scan" learns that the name is
  // taken.
  UsedNames names;
};

TEST_F(MeshFeatures, CreatePassesTheInfoInOrderAndNamesTheFeature) {
  const WLxColor uniformColor(0.2f, 0.4f, 0.6f);
  // Both rounds use the same folder and name map, and the colours come first. The names expected
  // below depend on that order.
  for (const bool uniform : {false, true}) {
    SCOPED_TRACE(uniform ? "uniform style" : "colours");
    QLxVarnholtMeshInfo info = Info();
    // This flag and the last argument of the call are switched together, so the expectations below
    // hold for the pair.
    info.uniformStyle = uniform;
    // The info stores the address of the colour, not a copy, so the colour has to outlive the
    // call.
    info.uniformColor = &uniformColor;
    IndexedMeshes meshes;
    const NHeRef<KNxMeshFeature> feature =
        QLxMeshesUtils::CreateMeshFeature(document, folder, groupNode, meshes, names, &info, false, uniform);
    ASSERT_TRUE(feature.HasTarget());

    const std::optional<GVxMeshFeatureArguments> sent = standin::LastMeshFeatureRequest();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->part, document->GetPart());
    EXPECT_EQ(sent->name, L"Scan");
    EXPECT_EQ(sent->folder, folder);
    EXPECT_EQ(sent->groupNode, groupNode);
    EXPECT_EQ(sent->vertices, info.vertices);
    EXPECT_EQ(sent->vertexIndices, info.vertexIndices);
    EXPECT_EQ(sent->normals, info.normals);
    EXPECT_EQ(sent->normalIndices, info.normalIndices);
    // With a uniform style the list of colours is sent empty, although the info still holds two.
    EXPECT_EQ(sent->colors, uniform ? GVxMeshFeatureArguments::Colors() : info.colors);
    EXPECT_EQ(sent->texCoordSets, info.texCoordSets);
    EXPECT_EQ(sent->indexList1, info.indexList1);
    EXPECT_EQ(sent->indexList2, info.indexList2);
    // The style value 5 is sent in uniform mode; -1 stands in its place otherwise.
    EXPECT_EQ(sent->uniformStyle, uniform ? 5 : -1);
    EXPECT_EQ(sent->styleList, info.styleList);
    EXPECT_EQ(sent->indexList3, info.indexList3);
    // Compares addresses: the request gets the caller's own pointer, and null when the style is
    // not uniform, even though the info has one set.
    EXPECT_EQ(sent->uniformColor, uniform ? &uniformColor : nullptr);
    EXPECT_EQ(sent->flag, 6);
    EXPECT_EQ(sent->value1, 11);
    EXPECT_EQ(sent->value2, 22);
    EXPECT_EQ(sent->mode, uniform ? 3 : 1);
    // Creation names no feature to edit; this field is what an edit request fills.
    EXPECT_FALSE(sent->edited.HasTarget());

    // The second feature of the same name takes the next free one.
    EXPECT_EQ(feature->GetName(), uniform ? L"Scan:1" : L"Scan");
    const JPxMeshFeatureNode* node = SceneNodeOf(feature);
    ASSERT_NE(node, nullptr);
    // The feature's node has one child, the body, which holds the indexed meshes drawn.
    ASSERT_EQ(node->GetChildren().size(), 1u);
    const NHeRef<JPxMeshBodyNode> body(node->GetChildren()[0]);
    ASSERT_TRUE(body.HasTarget());
    EXPECT_EQ(body->IgnoreEdge(), uniform);
    // The caller's list receives the same handles the body holds, not copies, so a change to one
    // of these meshes reaches the scene.
    EXPECT_EQ(meshes, body->GetIndexedMeshes());
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0]->GetCoordinateSet()->GetPoints(), std::vector<WLxPoint3f>(info.vertices.begin(),
                                                                                   info.vertices.end()));
  }
  EXPECT_EQ(folder->GetFeatures().size(), 2u);
}

TEST_F(MeshFeatures, NormalsAreNormalisedInPlaceOnlyWhenAsked) {
  for (const bool normalize : {false, true}) {
    SCOPED_TRACE(normalize ? "normalised" : "as given");
    QLxVarnholtMeshInfo info = Info();
    // Covers a normal of length 5, a zero vector, which has no direction and must stay zero
    // instead of being divided by its length, and a negative direction, (0,-2,0), which becomes
    // (0,-1,0).
    info.normals = {{3, 0, 4}, {0, 0, 0}, {0, -2, 0}};
    // Worked out before the call, because the call may overwrite the normals it is read from.
    const GVxMeshFeatureArguments::Vectors expected =
        normalize ? GVxMeshFeatureArguments::Vectors{{0.6f, 0, 0.8f}, {0, 0, 0}, {0, -1, 0}} : info.normals;
    IndexedMeshes meshes;
    ASSERT_TRUE(
        QLxMeshesUtils::CreateMeshFeature(document, folder, groupNode, meshes, names, &info, normalize, false)
            .HasTarget());
    // The caller's own info is changed, so someone who needs the original normals has to keep a
    // copy.
    EXPECT_EQ(info.normals, expected);
    EXPECT_EQ(standin::LastMeshFeatureRequest()->normals, expected);
  }
}

TEST_F(MeshFeatures, CreateFailuresLeaveTheMeshesAlone) {
  // A scene document that has no part, for the row where the document is there but cannot take a
  // feature.
  HJxAssmDoc* assembly = standin::NewAssemblyDoc(L"D:\\Parts\\Top.vha");
  struct Case {
    const char* name;
    YKxSceneDoc* document;
    bool info;
    bool folder;
    bool groupNode;
    const char* failing;
  };
  const Case cases[] = {
      {"no document", nullptr, true, true, true, nullptr},
      {"no info", document, false, true, true, nullptr},
      {"no folder", document, true, false, true, nullptr},
      {"no group node", document, true, true, false, nullptr},
      {"no part", assembly, true, true, true, nullptr},
      {"the request fails", document, true, true, true, "GVxMeshFeatureCreateRequest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLxVarnholtMeshInfo info = Info();
    // Starts with one mesh, so that a failure that cleared or replaced the list would be seen. An
    // empty list would hide it.
    IndexedMeshes meshes = {NHeRef<JPxDisplayListIndexedMesh>(
        document->GetSegment()->Create<JPxDisplayListIndexedMesh>())};
    const IndexedMeshes before = meshes;
    // A map of its own for each row, so a name reserved by a failed creation would show up in it.
    UsedNames used;
    if (c.failing) standin::FailNext(c.failing);
    standin::ClearJournal();
    const NHeRef<KNxMeshFeature> feature = QLxMeshesUtils::CreateMeshFeature(
        c.document, c.folder ? folder : NHeRef<KNxMeshFolder>(), c.groupNode ? groupNode : NHeRef<JPxMeshGroupNode>(),
        meshes, used, c.info ? &info : nullptr, true, false);
    EXPECT_FALSE(feature.HasTarget());
    EXPECT_EQ(meshes, before);
    EXPECT_TRUE(used.empty());
    // Holds for the row with the failing request too: a request that fails leaves no Execute
    // entry, so the entry stands for one that went through.
    EXPECT_FALSE(standin::JournalHas("Execute GVxMeshFeatureCreateRequest"));
  }
}

TEST_F(MeshFeatures, EditGivesTheFeatureItsNewMeshOrReturnsItUnchanged) {
  // The feature made here serves all the rows. The refused edits come first and the one that
  // succeeds last, so the earlier rows compare with an unchanged feature.
  QLxVarnholtMeshInfo first = Info();
  IndexedMeshes created;
  const NHeRef<KNxMeshFeature> feature =
      QLxMeshesUtils::CreateMeshFeature(document, folder, groupNode, created, names, &first, false, false);
  ASSERT_TRUE(feature.HasTarget());
  HJxAssmDoc* assembly = standin::NewAssemblyDoc(L"D:\\Parts\\Top.vha");

  struct Case {
    const char* name;
    YKxSceneDoc* document;
    bool feature;
    bool info;
    const char* failing;
    bool edited;  // the request ran and the meshes changed
  };
  const Case cases[] = {
      {"no feature", document, false, true, nullptr, false},
      {"no document", nullptr, true, true, nullptr, false},
      {"no info", document, true, false, nullptr, false},
      {"no part", assembly, true, true, nullptr, false},
      {"the request fails", document, true, true, "GVxMeshFeatureEditRequest", false},
      {"edited", document, true, true, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLxVarnholtMeshInfo info = Info();
    // A new name is given with the edit to show that it is ignored; the feature stays "Scan".
    info.name = L"Renamed";
    info.vertices = {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}};
    // A copy per row, which leaves the first list as the measure for unchanged and changed meshes.
    IndexedMeshes meshes = created;
    if (c.failing) standin::FailNext(c.failing);
    standin::ClearJournal();
    const NHeRef<KNxMeshFeature> result =
        QLxMeshesUtils::EditMeshFeature(c.document, folder, c.feature ? feature : NHeRef<KNxMeshFeature>(), groupNode,
                                        meshes, names, c.info ? &info : nullptr, true, false);
    // The feature passed in comes back even when the edit was refused, so a returned feature does
    // not mean success. The result is empty when no feature was passed.
    EXPECT_EQ(result, c.feature ? feature : NHeRef<KNxMeshFeature>());
    EXPECT_EQ(feature->GetName(), L"Scan") << "an edit renames nothing";
    EXPECT_EQ(standin::JournalHas("Execute GVxMeshFeatureEditRequest"), c.edited);
    if (!c.edited) {
      EXPECT_EQ(meshes, created);
      continue;
    }
    // A successful edit replaces the handles in the caller's list; handles kept from the creation
    // no longer belong to the body, as the next check shows.
    EXPECT_NE(meshes, created);
    EXPECT_EQ(meshes, NHeRef<JPxMeshBodyNode>(SceneNodeOf(feature)->GetChildren()[0])->GetIndexedMeshes());
    const std::optional<GVxMeshFeatureArguments> sent = standin::LastMeshFeatureRequest();
    // Unlike creation, the request names the feature it changes.
    EXPECT_EQ(sent->edited, feature);
    EXPECT_EQ(sent->vertices, info.vertices);
    // Normalisation was asked for: (0,0,2) is divided by 2 and (3,0,4) by 5.
    EXPECT_EQ(sent->normals, (GVxMeshFeatureArguments::Vectors{{0, 0, 1}, {0.6f, 0, 0.8f}}));
  }
}

using MeshGroups = VrnDocumentFixture;

TEST_F(MeshGroups, CreateMeshGroupNamesVisibleFoldersThroughTheMap) {
  struct Case {
    const char* name;
    const wchar_t* group;
    bool visible;
    const char* failing;
    bool result;
    const wchar_t* label;  // the folder made; null: none
    bool node;
  };
  // A taken name gets a number if the folder is visible, and stays as it is if hidden. The two
  // failures differ: when the scene node is missing the call returns false but the folder exists
  // and is handed out, whereas a failed request makes no folder.
  const Case cases[] = {
      {"visible, name taken", L"Scans", true, nullptr, true, L"Scans:1", true},
      {"hidden, name taken", L"Scans", false, nullptr, true, L"Scans", true},
      {"visible, name free", L"Points", true, nullptr, true, L"Points", true},
      {"no scene node", L"Bare", true, "GVxMeshGroupCreateRequest::GroupNode", false, L"Bare", false},
      {"the request fails", L"Lost", true, "GVxMeshGroupCreateRequest", false, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new part for each row, so the list of folders checked below holds just the one made here.
    KYxPartDoc* document = standin::NewPartDoc(L"D:\\Parts\\Groups.vhp");
    // Entered in lower case, yet it makes "Scans" taken: the map of used names ignores case.
    UsedNames used = {{CString(L"scans"), 0}};
    if (c.failing) standin::FailNext(c.failing);
    standin::ClearJournal();
    NHeRef<KNxMeshFolder> folder;
    NHeRef<JPxMeshGroupNode> node;
    EXPECT_EQ(QLxMeshesUtils::CreateMeshGroup(document, c.group, folder, node, used, c.visible), c.result);
    ASSERT_EQ(folder.HasTarget(), c.label != nullptr);
    EXPECT_EQ(node.HasTarget(), c.node);
    if (!folder.HasTarget()) continue;
    EXPECT_EQ(folder->GetBrowserLabel(), c.label);
    EXPECT_EQ(folder->IsHiddenFromBrowser(), !c.visible);
    EXPECT_EQ(document->GetPart()->GetMeshFolders(), std::vector<NHeRef<KNxMeshFolder>>{folder});
    // The request carries the name as given, even where the label ends up as "Scans:1", so the
    // numbered label is not what the request is asked for.
    EXPECT_EQ(JournalLines({"Execute GVxMeshGroupCreateRequest"}),
              std::vector<std::string>{"Execute GVxMeshGroupCreateRequest(name=" + standin::detail::Narrow(c.group) +
                                       ", visible=" + (c.visible ? "1" : "0") + ")"});
  }
}

TEST_F(MeshGroups, CreateMeshGroupWithoutANameOrDocumentRunsNoRequest) {
  KYxPartDoc* document = standin::NewPartDoc(L"D:\\Parts\\Groups.vhp");
  struct Case {
    const char* name;
    YKxSceneDoc* document;
    const wchar_t* group;
  };
  for (const Case& c : {Case{"empty name", document, L""}, Case{"no document", nullptr, L"Scans"}}) {
    SCOPED_TRACE(c.name);
    standin::ClearJournal();
    NHeRef<KNxMeshFolder> folder;
    NHeRef<JPxMeshGroupNode> node;
    // Left empty, so no name conflict plays a part in the refusal.
    UsedNames used;
    EXPECT_FALSE(QLxMeshesUtils::CreateMeshGroup(c.document, c.group, folder, node, used, true));
    EXPECT_FALSE(folder.HasTarget());
    EXPECT_FALSE(standin::JournalHas("Execute GVxMeshGroupCreateRequest"));
  }
  // Checked once after both rows, as they share the part.
  EXPECT_TRUE(document->GetPart()->GetMeshFolders().empty());
}

TEST_F(MeshGroups, FindMeshFolderGroupMatchesTheLabelExactly) {
  KYxPartDoc* document = standin::NewPartDoc(L"D:\\Parts\\Groups.vhp");
  UsedNames used;
  NHeRef<KNxMeshFolder> upper, lower, bare;
  NHeRef<JPxMeshGroupNode> upperNode, lowerNode, bareNode;
  // The folders are hidden so that their labels stay as given. Used names ignore case, so a
  // visible "scan" after "Scan" would be numbered and there would be no two labels that differ in
  // case alone.
  ASSERT_TRUE(QLxMeshesUtils::CreateMeshGroup(document, L"Scan", upper, upperNode, used, false));
  ASSERT_TRUE(QLxMeshesUtils::CreateMeshGroup(document, L"scan", lower, lowerNode, used, false));
  // Makes a folder without a scene node. The creation reports false, but "bare" is filled, and the
  // table below needs it.
  standin::FailNext("GVxMeshGroupCreateRequest::GroupNode");
  ASSERT_FALSE(QLxMeshesUtils::CreateMeshGroup(document, L"Bare", bare, bareNode, used, false));

  struct Case {
    const char* name;
    KYxPartDoc* document;
    const wchar_t* label;
    bool result;
    NHeRef<KNxMeshFolder> folder;
    NHeRef<JPxMeshGroupNode> node;
  };
  // The folder labelled "Bare" is found and handed out although the result is false, since its
  // node is missing. A caller has to go by the result, not by the folder.
  const Case cases[] = {
      {"exact", document, L"Scan", true, upper, upperNode},
      {"lower case is another folder", document, L"scan", true, lower, lowerNode},
      {"no such label", document, L"SCAN", false, {}, {}},
      {"folder without a scene node", document, L"Bare", false, bare, {}},
      {"empty name", document, L"", false, {}, {}},
      {"no document", nullptr, L"Scan", false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh handles for each row, so a search that finds nothing cannot show the match of the row
    // before.
    NHeRef<KNxMeshFolder> folder;
    NHeRef<JPxMeshGroupNode> node;
    EXPECT_EQ(QLxMeshesUtils::FindMeshFolderGroup(c.document, c.label, folder, node), c.result);
    EXPECT_EQ(folder, c.folder);
    EXPECT_EQ(node, c.node);
  }
}

TEST_F(MeshGroups, TextureImagesGoToTheGroupNode) {
  KYxPartDoc* document = standin::NewPartDoc(L"D:\\Parts\\Groups.vhp");
  UsedNames used;
  NHeRef<KNxMeshFolder> folder;
  NHeRef<JPxMeshGroupNode> node;
  ASSERT_TRUE(QLxMeshesUtils::CreateMeshGroup(document, L"Scan", folder, node, used, true));
  NHeRef<JPxMeshGroupNode> none;
  struct Case {
    const char* name;
    // Points at a handle, so a row can choose between the real node and the empty one.
    NHeRef<JPxMeshGroupNode>* node;
    const wchar_t* path;
    const char* failing;
    int result;
  };
  // The rows build on each other, as they share a node. The result is the index of the image in
  // the node, or -1. A refused image takes up no index, so the next one gets 1.
  const Case cases[] = {
      {"no node", &none, L"D:\\maps\\wood.png", nullptr, -1},
      {"empty path", &node, L"", nullptr, -1},
      {"first image", &node, L"D:\\maps\\wood.png", nullptr, 0},
      {"the node refuses it", &node, L"D:\\maps\\lost.png", "JPxMeshGroupNode::PushTextureImage", -1},
      {"second image", &node, L"D:\\maps\\oak.png", nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.failing) standin::FailNext(c.failing);
    EXPECT_EQ(QLxMeshesUtils::AddMeshTextureImageToGroup(*c.node, CString(c.path)), c.result);
  }
  // Holds the accepted images in order, so that the index returned earlier finds the right path.
  EXPECT_EQ(node->GetTextureImages(), (std::vector<std::wstring>{L"D:\\maps\\wood.png", L"D:\\maps\\oak.png"}));
}

}  // namespace
