/*
 * Checks where an exported face, part, instance or marked edge gets its colour. For a face, a
 * finish on the part node is tried first, matched by scene path and then by passive face id; after
 * that comes the feature colour on the kernel face, whose name is looked up among the document's
 * styles. Part and instance colours come from modifiers in a design view, and the part falls back
 * to the document's own style. MakePart replaces the fixture's document, body and path together,
 * and most table rows begin with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/QLxFinishUtils.h"
#include "document/VrnDocumentFixture.h"
#include "platform/hv/HVxDVOccColorModifier.h"
#include "platform/hv/HVxDVPartColorModifier.h"
#include "platform/jp/JPxMeshBodyNode.h"
#include "platform/jp/JPxMeshFeatureNode.h"
#include "platform/jp/JPxMeshGroupNode.h"
#include "platform/jp/KYxFaceColorAttr.h"
#include "platform/jp/KYxPartNode.h"
#include "platform/kernel/HQxFFColorUtil.h"
#include "platform/kernel/PYxImportAttribute.h"
#include "platform/kernel/PYxPassiveFaceId.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/kn/KNxComponentInstance.h"
#include "platform/kn/KNxMarkingUtil.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/KernelControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxMaterialStyle.h"

namespace {

const WLxMaterial kRed(WLxColor(1.0f, 0.0f, 0.0f));

// Gives a readable text for a null style, so that a failed comparison prints a name and does not
// read through the null.
std::wstring NameOf(const YKxRenderingStyle* style) { return style ? style->GetName() : L"(none)"; }

// Finishes key their face entries by passive id and not by pointer, so the tests need the id the
// kernel gives a face. The partition scope stays open until the function returns. EXPECT is used
// because ASSERT cannot stand in a function that returns a value.
int PassiveIdOf(FACE* face) {
  PYxPartitionScope scope(face->partition());
  int id = 0;
  EXPECT_TRUE(pyx::passivate_face(PYxFACE(face), face->partition(), id));
  return id;
}

// A part document with one body shown at `path`, whose first two faces are
// `colouredFace` and `plainFace`.
class ColourExport : public VrnDocumentFixture {
 protected:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    MakePart();
  }

  // A new part document and body for the next case.
  void MakePart() {
    // The order matters: the styles and the body node come from the new document, and the path
    // from the new node. Whatever a test took from the members before this call belongs to the
    // previous part.
    document = standin::NewPartDoc(L"D:\\Parts\\Finished.vhp");
    looks = standin::RenderingStyles(document);
    bodyNode = document->GetSegment()->Create<JPxSceneNode>(12);
    path = JPxScenePath({NHeRef<JPxSceneNode>(bodyNode)});
    body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
    colouredFace = pyx::get_all_faces(body)[0];
    plainFace = pyx::get_all_faces(body)[1];
  }

  // Pushes one finish on the stack of the active part node. Later pushes are the newer ones, which
  // decides between two finishes of the same path.
  void AddFinish(const JPxScenePath& at, const std::wstring& bodyColour, std::map<int, std::wstring> faces) {
    document->GetActivePartNode()->GetAttributeStack(true)->Push(
        std::make_unique<KYxFaceColorAttr>(at, bodyColour, std::move(faces)));
  }

  KYxPartDoc* document = nullptr;
  YKxStylesCollection* looks = nullptr;
  JPxSceneNode* bodyNode = nullptr;
  JPxScenePath path;
  PYxBODY body;
  FACE* colouredFace = nullptr;
  FACE* plainFace = nullptr;
};

// What a finish gives a face and a body, by the finish the part holds and the
// document and path asked about.
TEST_F(ColourExport, FinishesGiveTheFaceEntryElseTheBodyColour) {
  struct Case {
    const char* title;
    // Run after MakePart, so that ids and paths are taken from the part of the current row.
    std::function<void()> setUp;
    const wchar_t* colouredFace;  // nullptr: false
    const wchar_t* plainFace;
    const wchar_t* bodyColour;
  };
  // Captures this and not the face or path, so each call reads the members as MakePart last set
  // them. Captured values would point into an earlier part.
  auto finishWithFaces = [this] { AddFinish(path, L"Blue", {{PassiveIdOf(colouredFace), L"Green"}}); };
  // A face takes the body colour only when the finish has some face entry. With Blue and an entry
  // for the first face, the second face gets Blue; with Blue and no entries, neither face gets a
  // colour, though the body still does.
  const Case cases[] = {
      {"a face entry, else the body colour", finishWithFaces, L"Green", L"Blue", L"Blue"},
      {"a finish without face entries colours no face", [this] { AddFinish(path, L"Blue", {}); }, nullptr, nullptr,
       L"Blue"},
      {"a finish without a body colour",
       [this] {
         // With an empty body colour the second face has nothing to fall back on, so only the face
         // that is listed gets a name.
         AddFinish(path, L"", {{PassiveIdOf(colouredFace), L"Green"}});
       },
       L"Green", nullptr, nullptr},
      {"the newest finish of the path",
       [this] {
         // Only the newer finish is consulted. The first face gets Gold, the new body colour, and
         // not the Green that the older finish lists for it; the second gets Olive from its own
         // entry.
         AddFinish(path, L"Blue", {{PassiveIdOf(colouredFace), L"Green"}});
         AddFinish(path, L"Gold", {{PassiveIdOf(plainFace), L"Olive"}});
       },
       L"Gold", L"Olive", L"Gold"},
      {"a finish of another body only",
       [this] {
         // Node 13 makes a path different from that of the fixture's node 12, so the entry is
         // passed over even though the face id would match.
         JPxScenePath other({NHeRef<JPxSceneNode>(document->GetSegment()->Create<JPxSceneNode>(13))});
         AddFinish(other, L"Blue", {{PassiveIdOf(colouredFace), L"Green"}});
       },
       nullptr, nullptr, nullptr},
      {"a finish with an empty path matches nothing",
       [this] {
         AddFinish(JPxScenePath(), L"Blue", {{PassiveIdOf(colouredFace), L"Green"}});
       },
       nullptr, nullptr, nullptr},
      {"no finish", [] {}, nullptr, nullptr, nullptr},
      {"the part node is gone",
       [this, finishWithFaces] {
         // The finish has to go on first, because AddFinish reaches its stack through the part
         // node deleted next.
         finishWithFaces();
         document->GetSegment()->Delete(document->GetActivePartNode());
       },
       nullptr, nullptr, nullptr},
      {"the document no longer reads as a part",
       [this, finishWithFaces] {
         finishWithFaces();
         // The object and its finish stay as they were and only the reported type changes, so the
         // lookup must go by that type.
         standin::SetDocumentType(document, kYKxAssemblyDocument);
       },
       nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    MakePart();
    c.setUp();
    // Asks for both faces in turn; a null expectation means the call must return false.
    for (auto [face, expected] : {std::pair{colouredFace, c.colouredFace}, std::pair{plainFace, c.plainFace}}) {
      // Starts with a text that no row expects, so a call that returns true without writing the
      // name fails the comparison. What the name holds after false is not checked.
      std::wstring name = L"untouched";
      EXPECT_EQ(QLxFinishUtils::GetFinishFaceColor(document, path, face, name), expected != nullptr);
      if (expected) {
        EXPECT_EQ(name, expected);
      }
    }
    std::wstring name = L"untouched";
    EXPECT_EQ(QLxFinishUtils::GetFinishBodyColor(document, path, name), c.bodyColour != nullptr);
    if (c.bodyColour) {
      EXPECT_EQ(name, c.bodyColour);
    }
  }
}

TEST_F(ColourExport, FinishesNeedAPathAFaceAndAPartDocument) {
  // A finish that would match is in place, so each false below comes from the one argument that is
  // missing or of the wrong kind.
  AddFinish(path, L"Blue", {{PassiveIdOf(colouredFace), L"Green"}});
  std::wstring name;
  EXPECT_FALSE(QLxFinishUtils::GetFinishFaceColor(document, JPxScenePath(), colouredFace, name));
  EXPECT_FALSE(QLxFinishUtils::GetFinishFaceColor(document, path, nullptr, name));
  EXPECT_FALSE(QLxFinishUtils::GetFinishFaceColor(nullptr, path, colouredFace, name));
  EXPECT_FALSE(QLxFinishUtils::GetFinishBodyColor(nullptr, path, name));
  EXPECT_FALSE(QLxFinishUtils::GetFinishFaceColor(standin::NewAssemblyDoc(), path, colouredFace, name));
  EXPECT_FALSE(QLxFinishUtils::GetFinishBodyColor(standin::NewAssemblyDoc(), path, name));
  EXPECT_EQ(QLxFinishUtils::FindFinishBodyColorAttribute(NHeRef<JPxSceneNode>(), path), nullptr);
  // The same string went through all the failed calls, so this shows that none of them wrote to
  // it.
  EXPECT_EQ(name, L"");
}

// The style of a face: its finish first, then its feature colour, found by
// name among the styles given, else by any name in the rendering collection.
TEST_F(ColourExport, GetFaceColorReadsFinishesThenFeatureColours) {
  struct Case {
    const char* title;
    const wchar_t* featureColour;  // nullptr: none
    bool finish;                   // a finish gives the face "Green"
    const wchar_t* style;          // nullptr: false
  };
  const Case cases[] = {
      {"a feature colour", L"Red", false, L"Red"},
      {"names compare ignoring case", L"rED", false, L"Red"},
      {"by internal name", L"1:Crimson", false, L"Red"},
      {"the finish wins", L"Red", true, L"Green"},
      {"the host's default colour is none", L"Default", false, nullptr},
      {"an empty name", L"", false, nullptr},
      {"no colour data", nullptr, false, nullptr},
      {"a library style, by the host's lookup", L"Bronze", false, L"Bronze"},
      {"a material style of the name gives way to the rendering style", L"Steel", false, L"Steel"},
      {"a name no style has", L"Mauve", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    MakePart();
    YKxRenderingStyle* red = standin::AddRenderingStyle(looks, L"Red", kRed);
    // Stored with a line feed at the end but asked for without it, so the row for the internal
    // name passes only if the comparison disregards the line feed.
    standin::SetInternalName(red, L"1:Crimson\n");
    standin::AddRenderingStyle(looks, L"Green", WLxMaterial(WLxColor(0.0f, 1.0f, 0.0f)));
    standin::AddLibraryRenderingStyle(looks, L"Bronze", WLxMaterial(WLxColor(0.6f, 0.4f, 0.2f)));
    standin::AddRenderingStyle(looks, L"Steel", WLxMaterial(WLxColor(0.7f, 0.7f, 0.7f)));
    std::vector<YKxStyle*> styles;
    QLxVrnUtils::GetDocStylesVector(document, styles);
    // Put in front, so that a search by name meets the material style Steel before the rendering
    // style Steel and has to go on past it.
    styles.insert(styles.begin(), standin::AddMaterialStyle(standin::MaterialStyles(document), L"Steel"));
    if (c.featureColour) HQxFFColorUtil::AttachFFColorAttrib(PYxENTITY(colouredFace), 2, c.featureColour, L"", true);
    // The face entry says Green and the body colour Blue, so a result of Green shows that the
    // entry was used, ahead of the feature colour Red.
    if (c.finish) AddFinish(path, L"Blue", {{PassiveIdOf(colouredFace), L"Green"}});

    YKxRenderingStyle* style = nullptr;
    EXPECT_EQ(QLxVrnUtils::GetFaceColor(styles, document, path, colouredFace, style), c.style != nullptr);
    if (c.style) {
      EXPECT_EQ(NameOf(style), c.style);
    }
  }
}

// Colours written on import read back on export.
TEST_F(ColourExport, ImportedFaceColoursReadBack) {
  // The only style added here has the same material as the imported colour but another name. The
  // import must reuse it, which is why the face reads back as Scarlet and not as Red.
  standin::AddRenderingStyle(looks, L"Scarlet", kRed);
  // The text "4" links this face to entry 4 of faceColors. The other face has no such mark and
  // must stay without a colour.
  pyx::set_import_attribute(colouredFace, "", "4");
  BodyColorInfo info;
  info.faceColors[4] = {L"Red", {1.0, 0.0, 0.0}};
  DocDefaultStyleInfo docInfo;
  QLxVrnUtils::GetDocDefaultStyleInfo(document, docInfo, true);
  CallBackFuncInfo callbacks;
  // Gives the same material whatever the numbers are, so the match with Scarlet does not depend on
  // converting the colour values.
  callbacks.makeMaterial = [](const std::vector<double>&, WLxMaterial& material) { material = kRed; };
  CallBackFuncInfo::MaterialMap materials;
  bool single = false;
  QLxVrnUtils::AttachColorAttrOnBody(body.get(), info, docInfo, materials, callbacks, single, false);

  std::vector<YKxStyle*> styles;
  QLxVrnUtils::GetDocStylesVector(document, styles);
  YKxRenderingStyle* style = nullptr;
  ASSERT_TRUE(QLxVrnUtils::GetFaceColor(styles, document, path, colouredFace, style));
  EXPECT_EQ(NameOf(style), L"Scarlet");
  EXPECT_FALSE(QLxVrnUtils::GetFaceColor(styles, document, path, plainFace, style));
}

// The part's colour: the document's own style, or the active design view's
// part colour modifier.
TEST_F(ColourExport, PartColourComesFromTheActiveViewElseTheDocument) {
  struct Case {
    const char* title;
    bool partStyle;           // the document has "Grey"
    bool partColourModifier;  // the active view colours the part "Gold"
    enum { kActive, kNoneActive, kNoViews } views;
    const wchar_t* documentStyle;  // GetPartColor(document style true)
    const wchar_t* viewStyle;      // GetPartColor(document style false)
  };
  // The last two rows keep the sources apart: without a style on the document, the view's Gold is
  // found only when the view is asked, and asking for the document style gives false.
  const Case cases[] = {
      {"the view's part colour", true, true, Case::kActive, L"Grey", L"Gold"},
      {"a view without one: the document's", true, false, Case::kActive, L"Grey", L"Grey"},
      {"no active view", true, true, Case::kNoneActive, L"Grey", L"Grey"},
      {"no design views", true, false, Case::kNoViews, L"Grey", L"Grey"},
      {"no part style", false, false, Case::kActive, nullptr, nullptr},
      {"no part style but the view's", false, true, Case::kActive, nullptr, L"Gold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    MakePart();
    if (c.partStyle) standin::SetPartRenderingStyle(document, standin::AddRenderingStyle(looks, L"Grey", kRed));
    // Fetched before the active view is cleared or the manager removed below, since it is reached
    // through both.
    NHeRef<YKxDesignView> view = document->GetDesignViewManager()->GetActiveDesignView(false);
    // An occurrence colour first: only the part colour counts.
    view->AddModifier(view->GetSegment()->Create<HVxDVOccColorModifier>(KNxPassiveOccPath()));
    if (c.partColourModifier)
      view->AddModifier(view->GetSegment()->Create<HVxDVPartColorModifier>(
          NHeRef<YKxRenderingStyle>(standin::AddRenderingStyle(looks, L"Gold", kRed))));
    // Clearing the active view keeps the manager, while the next line takes the manager away; both
    // must lead back to the document's style.
    if (c.views == Case::kNoneActive) standin::ClearActiveDesignView(document);
    if (c.views == Case::kNoViews) standin::RemoveDesignViewManager(document);

    // Each row is asked twice, first for the document's own style and then for the view's.
    for (auto [documentStyle, expected] : {std::pair{true, c.documentStyle}, std::pair{false, c.viewStyle}}) {
      YKxRenderingStyle* style = nullptr;
      EXPECT_EQ(QLxVrnUtils::GetPartColor(document, style, documentStyle), expected != nullptr);
      if (expected) {
        EXPECT_EQ(NameOf(style), expected);
      }
    }
  }
  YKxRenderingStyle* style = nullptr;
  EXPECT_FALSE(QLxVrnUtils::GetPartColor(nullptr, style, true));
  EXPECT_FALSE(QLxVrnUtils::GetPartRenderingStyle(nullptr, true).HasTarget());
}

// An instance's colour in a design view of an assembly: the occurrence colour
// modifier that resolves to the instance's scene path.
TEST_F(ColourExport, InstanceColourComesFromTheViewsOccurrenceColour) {
  enum class Top { kPlain, kMeshIgnoringEdges, kMeshWithEdges, kMeshOfTwoBodies };
  struct Case {
    const char* title;
    Top top;
    bool mapped;      // the host shows the occurrence at a scene path
    bool activeView;  // asks the active view ("Teal") rather than "Exploded" ("Olive")
    bool designViews;
    const wchar_t* style;
  };
  // The views hold different colours, so the name tells which one was read: Teal for the active
  // view, Olive for the one passed in. A mesh part loses its colour only when its feature has a
  // single body and that body ignores its edges.
  const Case cases[] = {
      {"the given view", Top::kPlain, true, false, true, L"Olive"},
      {"the active view", Top::kPlain, true, true, true, L"Teal"},
      {"no scene path for the occurrence", Top::kPlain, false, true, true, nullptr},
      {"a mesh part that ignores its edges", Top::kMeshIgnoringEdges, true, true, true, nullptr},
      {"a mesh part with edges", Top::kMeshWithEdges, true, true, true, L"Teal"},
      {"a mesh feature of two bodies", Top::kMeshOfTwoBodies, true, true, true, L"Teal"},
      {"no design views", Top::kPlain, true, true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The address difference gives the row's index, so the ids run from 7 to 13. It works only
    // while c is a reference into the array; a copy would have an unrelated address.
    const ULONG instanceId = 7 + static_cast<ULONG>(&c - cases);  // a fresh occurrence per case
    HJxAssmDoc* assembly = standin::NewAssemblyDoc(L"D:\\Asm\\Top.vha");
    YKxStylesCollection* assemblyLooks = standin::RenderingStyles(assembly);
    NHeSegment* segment = assembly->GetSegment();
    auto* instance = segment->Create<KNxComponentInstance>(NHeRef<KNxFileInstance>(), instanceId);
    const KNxOccurrencePath occurrence({NHeRef<KNxComponentInstance>(instance)});

    JPxSceneNode* top = segment->Create<JPxSceneNode>(70);
    if (c.top != Top::kPlain) {
      auto* part = segment->Create<KYxPartNode>(70);
      auto* group = segment->Create<JPxMeshGroupNode>(71);
      auto* feature = segment->Create<JPxMeshFeatureNode>(72);
      // A plain node comes before the mesh group, so the search for the mesh cannot just take the
      // first child.
      part->AddChild(segment->Create<JPxSceneNode>(69));
      part->AddChild(group);
      group->AddChild(feature);
      // The flag says that the body ignores its edges, and it is false only in the row with edges.
      feature->AddChild(segment->Create<JPxMeshBodyNode>(73, c.top != Top::kMeshWithEdges));
      // Both bodies ignore their edges here, yet the instance keeps its colour, because the
      // feature no longer has just one body.
      if (c.top == Top::kMeshOfTwoBodies) feature->AddChild(segment->Create<JPxMeshBodyNode>(74, true));
      top = part;
    }
    // Without this mapping the occurrence has no scene path, and the modifiers, though present in
    // both views, cannot be matched to it.
    if (c.mapped) standin::MapSceneNodeToOccurrence(top, occurrence);
    const JPxScenePath scenePath({NHeRef<JPxSceneNode>(top)});

    YKxDesignViewManager* views = assembly->GetDesignViewManager();
    ASSERT_TRUE(views->AddDesignView(L"Exploded"));
    // Adds an occurrence colour to a view and sets the scene path it resolves to, the same path
    // under which a mapped row shows the instance.
    auto colour = [&](const NHeRef<YKxDesignView>& view, const wchar_t* name) {
      auto* modifier = view->GetSegment()->Create<HVxDVOccColorModifier>(occurrence.MakePassiveOccPath());
      modifier->SetRenderingStyle(standin::AddRenderingStyle(assemblyLooks, name, kRed));
      view->AddModifier(modifier);
      standin::SetResolvedPath(modifier, scenePath, true);
    };
    colour(views->GetActiveDesignView(false), L"Teal");
    colour(views->FindDesignView(L"Exploded"), L"Olive");
    // Taken before the manager may be removed, so the last row still passes an existing view and
    // fails only for lack of a manager.
    NHeRef<YKxDesignView> exploded = views->FindDesignView(L"Exploded");
    if (!c.designViews) standin::RemoveDesignViewManager(assembly);

    YKxRenderingStyle* style = nullptr;
    EXPECT_EQ(QLxVrnUtils::GetInstanceColor(assembly, exploded, occurrence, style, c.activeView), c.style != nullptr);
    if (c.style) {
      EXPECT_EQ(NameOf(style), c.style);
    }
  }
  // The top level of an assembly, which the host shows at no scene path of
  // its own, and no document at all.
  YKxRenderingStyle* style = nullptr;
  EXPECT_FALSE(QLxVrnUtils::GetInstanceColor(standin::NewAssemblyDoc(), NHeRef<YKxDesignView>(), KNxOccurrencePath(),
                                             style, true));
  EXPECT_FALSE(QLxVrnUtils::GetInstanceColor(nullptr, NHeRef<YKxDesignView>(), KNxOccurrencePath(), style, true));
  // Neither failed call may leave a style behind.
  EXPECT_EQ(style, nullptr);
}

TEST_F(ColourExport, MarkedEdgesGiveTheirMarkingStyle) {
  auto* marking = document->GetSegment()->Create<KNxMarkingStyle>(L"Engrave", WLxColor(0.1f, 0.2f, 0.3f));
  EDGE* marked = pyx::get_all_edges(body)[0];
  EDGE* plain = pyx::get_all_edges(body)[1];
  ASSERT_TRUE(KNxMarkingUtil::set_edge_marking_style(marked, NHeRef<KNxMarkingStyle>(marking)));

  NHeRef<KNxMarkingStyle> style;
  EXPECT_TRUE(QLxVrnUtils::GetMarkEdgeColor(marked, style));
  EXPECT_EQ(style.GetTarget(), marking);
  EXPECT_FALSE(QLxVrnUtils::GetMarkEdgeColor(plain, style));
  // The reference still held the marking from the first call, so a failed lookup must clear it and
  // not just return false.
  EXPECT_FALSE(style.HasTarget());
  EXPECT_FALSE(QLxVrnUtils::GetMarkEdgeColor(nullptr, style));
  // The edge keeps its mark but the style it names is gone, and the lookup must then report no
  // colour.
  document->GetSegment()->Delete(marking);
  EXPECT_FALSE(QLxVrnUtils::GetMarkEdgeColor(marked, style));
}

}  // namespace
