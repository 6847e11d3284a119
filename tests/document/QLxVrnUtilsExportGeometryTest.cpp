/*
 * Checks what an export reads from an assembly: a record for each kernel body of an occurrence,
 * the weld bodies, and whether an instance has to be exported at all. ExportGeometry feeds two
 * sources that the code under test joins, the wrappers held by the modeling assembly and the
 * bodies listed in the snapshot, with scene nodes found through the tag map. ExportInstances
 * builds small trees of documents instead and asks about one instance at a time. Ids tie the
 * pieces together, so the ids in paths, wrappers and fragments have to agree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/QLxVrnUtils.h"
#include "document/SnapshotWorld.h"
#include "document/VrnDocumentFixture.h"
#include "platform/hj/HjRxAssembly.h"
#include "platform/hv/HVxDVOccVisibilityModifier.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/jp/KYxBodyNode.h"
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxWeldbead.h"
#include "platform/standin/Controls.h"
#include "platform/standin/HjControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/WnControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxDesignViewManager.h"
#include "platform/yk/YKxRenderingStyle.h"

namespace {

// Adds a modeling assembly, an instance and a style to the snapshot world. A test makes bodies,
// gives some of them scene nodes, lists some in the snapshot, and last hands wrappers for them to
// the modeling assembly. Leaving out one of these steps is how the tests reach the incomplete
// cases.
class ExportGeometry : public SnapshotWorld {
 protected:
  void SetUp() override {
    // Has to come first, as the document and the part used below are inherited from SnapshotWorld.
    SnapshotWorld::SetUp();
    modeling = standin::ModelingAssembly(doc);
    // Id 7 is also the single step of the path member, under which the tests add their wrappers.
    bolt = Instance(7, L"Bolt:1");
    style = part->GetSegment()->Create<YKxRenderingStyle>(L"Red", true);
  }

  // A body of the part with a kernel body, named, of the kind.
  KNxBody* Body(ULONG id, const std::wstring& name, int kind = 0) {
    KNxBody* body = SolidBody(id);
    body->SetName(name);
    body->SetBodyKind(kind);
    return body;
  }
  // The body's scene node, in the tag map, with the node's value and a modeler body.
  KYxBodyNode* Node(KNxBody* body, ULONG value, bool visible = true) {
    auto* node = part->GetSegment()->Create<KYxBodyNode>(static_cast<LONG>(body->GetNodeId()), NHeRef<KNxBody>(body));
    node->SetBodyNodeValue(value);
    node->SetVisible(visible);
    // Each node starts with a modeler body of its own. Tests that need a shared or an empty one
    // replace it afterwards.
    node->SetModelerBody(part->GetPartition()->NewBody());
    // The entry leads from a body to its node. Bodies that never pass through here, such as "Lone"
    // and "Bare", have no node to be found.
    JPxSceneTagMap::Get().Add(NHeRef<NHeIDed>(body), KYxBodyNode::kTagType, node);
    // Lets Describe name a node by its value: value 9 becomes n9.
    labels[node] = "n" + std::to_string(value);
    return node;
  }
  // The snapshot lists the body as an occurrence of the bolt.
  void InSnapshot(KNxBody* body) {
    // Held by reference, so that the two assignments below change the stored entry and not a copy.
    KNxOccurrenceRefData& data = standin::AddOccurrence(assembly, {bolt}, part);
    data.bodyOccurrence = true;
    data.body = NHeRef<KNxBody>(body);
  }
  // A body of the part's fragment, found there by its node id.
  KNxBody* ComponentBody(ULONG id) {
    KNxBody* body = Body(id, L"in fragment");
    part->GetPart()->GetFragment()->AddBrowserNode(body);
    return body;
  }
  // Without the component flag the wrapper has no component, and its node id then has no fragment
  // in which to be looked up.
  NHeQueltEntityWrapper Wrapper(const PYxENTITY& entity, ULONG nodeId, NHeIDed* target, bool component) {
    return NHeQueltEntityWrapper(entity, nodeId, NHeRef<NHeIDed>(target),
                                 component ? std::optional<WNxComponent>(WNxComponent(NHeRef<KNxComponent>(part->GetPart())))
                                           : std::nullopt);
  }

  // Turns a record into one line of text, so that a whole list can be compared at once. Flags that
  // are off and a missing style add nothing to the line.
  std::string Describe(const QLxBodyExportInfo& info) {
    // Tags are shown relative to firstTag, which keeps the expected text free of absolute tag
    // values. An empty body gives 0 as long as firstTag is 0.
    std::string out = "body " + std::to_string(PYxEntityTag(info.body) - firstTag);
    out += info.solid ? " solid" : "";
    out += info.visible ? " visible" : "";
    out += " '" + std::string(info.name.begin(), info.name.end()) + "'";
    out += " node " + (info.bodyNode ? labels[info.bodyNode] : std::string("-"));
    out += " value " + std::to_string(info.bodyNodeValue);
    out += info.colorStyle ? " style" : "";
    // These fields must keep their defaults, and for secondFlag the default is true. A change to
    // one of them adds the words below and breaks the comparison.
    if (info.flag || !info.firstText.empty() || !info.secondText.empty() || info.firstValue || !info.secondFlag ||
        info.secondValue)
      out += " (translator fields touched)";
    return out;
  }

  HjRxAssembly* modeling = nullptr;
  KNxComponentInstance* bolt = nullptr;
  YKxRenderingStyle* style = nullptr;
  std::map<const KYxBodyNode*, std::string> labels;
  // The tag just before the first body of the test, or 0 in tests that don't number their bodies.
  int firstTag = 0;
  const KNxPassiveOccPath path{std::vector<ULONG>{7}};
};

// Seven wrappers give six records, since the one with an empty entity is skipped. Each of the
// others gets a record even if nothing more than its body is known. Name, kind, visibility and
// style come by way of the snapshot body and its node, while the fragment's node can then take
// over the node and its value.
TEST_F(ExportGeometry, RecordsOfTheOccurrenceBodies) {
  KNxBody* plate = Body(40, L"Plate");
  // Kind 1 is what makes this body's record lack "solid"; the other bodies have kind 0.
  KNxBody* sheet = Body(41, L"Sheet", 1);
  KNxBody* shared = Body(42, L"Shared");
  KNxBody* lone = Body(43, L"Lone");
  KNxBody* blank = Body(44, L"Blank");
  // The five bodies are made in a row, so plate becomes body 1, sheet 2, shared 3, lone 4 and
  // blank 5.
  firstTag = PYxEntityTag(plate->GetKernelBody()) - 1;
  KYxBodyNode* plateNode = Node(plate, 1);
  plateNode->SetColor(NHeRef<YKxRenderingStyle>(style));
  Node(sheet, 2, false);
  KYxBodyNode* sharedNode = Node(shared, 3);
  sharedNode->SetModelerBody(plateNode->GetModelerBody());  // the same modeler body as the plate's
  Node(blank, 4)->SetModelerBody(PYxBODY());
  // lone is left out, so both of its records have no name, no node and no visibility.
  for (KNxBody* body : {plate, sheet, shared, blank}) InSnapshot(body);
  // These two bodies exist for their ids and nodes. Their own name, "in fragment", must not turn
  // up in a record.
  Node(ComponentBody(90), 9);
  Node(ComponentBody(91), 10);

  QLxVrnUtils::EntityMap map;
  // For the plate the snapshot gives name and style from n1, then id 90 leads to n9, which
  // replaces the node and its value. The sheet has id 91 but no target and keeps n2. Id 77 is not
  // in the fragment, so the sixth wrapper finds nothing.
  modeling->AddBodies(path, {
                                Wrapper(lone->GetKernelBody(), 0, nullptr, false),
                                Wrapper(PYxENTITY(), 90, plate, true),
                                Wrapper(plate->GetKernelBody(), 90, plate, true),
                                Wrapper(sheet->GetKernelBody(), 91, nullptr, true),
                                Wrapper(shared->GetKernelBody(), 91, shared, true),
                                Wrapper(lone->GetKernelBody(), 77, lone, true),
                                Wrapper(blank->GetKernelBody(), 91, blank, true),
                            });
  std::vector<std::string> records;
  for (const QLxBodyExportInfo& info : QLxVrnUtils::GetAssemblyGeometries(doc, path, map))
    records.push_back(Describe(info));
  EXPECT_EQ(records, (std::vector<std::string>{
                         "body 4 '' node - value 0",
                         "body 1 solid visible 'Plate' node n9 value 9 style",
                         "body 2 'Sheet' node n2 value 2",
                         "body 3 solid visible 'Shared' node n10 value 10",
                         "body 4 '' node - value 0",
                         "body 5 solid visible 'Blank' node n10 value 10",
                     }))
      << "no body passed over; the fragment's node replaces the node only for a wrapper with a target";
  // The pair comes from the plate. The shared body has the same modeler body, the blank one has an
  // empty one, and the sheet adds nothing. The modeler bodies of the fragment nodes n9 and n10 are
  // not used as keys either.
  ASSERT_EQ(map.size(), 1u) << "nothing mapped for a node without a modeler body";
  EXPECT_EQ(map.begin()->first, PYxENTITY(plateNode->GetModelerBody()));
  EXPECT_EQ(map.begin()->second, PYxENTITY(plate->GetKernelBody())) << "the first pair for the modeler body stays";
}

// One thing is taken away in each case after the first, and the result must be an empty list.
TEST_F(ExportGeometry, NoServiceNoModelingAssemblyOrNoDocumentGiveNoRecords) {
  KNxBody* plate = Body(40, L"Plate");
  modeling->AddBodies(path, {Wrapper(plate->GetKernelBody(), 0, nullptr, false)});
  struct Case {
    const char* name;
    bool document, snapshotService, modelingAssembly;
    std::size_t records;
  };
  const Case cases[] = {
      {"all there", true, true, true, 1},
      {"no snapshot service", true, false, true, 0},
      {"no modeling assembly", true, true, false, 0},
      {"no document", false, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set in each case, so the service missing in the second is back for the third.
    standin::SetAssemblyServices(doc, true, c.snapshotService);
    if (!c.modelingAssembly) standin::RemoveModelingAssembly(doc);
    QLxVrnUtils::EntityMap map;
    EXPECT_EQ(QLxVrnUtils::GetAssemblyGeometries(c.document ? doc : nullptr, path, map).size(), c.records);
    // The map stays empty even with one record, because this plate was given no scene node.
    EXPECT_TRUE(map.empty());
    // Without this the last case would still lack a modeling assembly, and its zero would not
    // prove anything about the missing document. The member is set again because the former
    // assembly has been removed.
    if (!c.modelingAssembly) {
      modeling = standin::ModelingAssembly(doc);
      modeling->AddBodies(path, {Wrapper(plate->GetKernelBody(), 0, nullptr, false)});
    }
  }
}

// Covers the smaller lookups behind the records: filling a record from a node, finding a node from
// a body, and finding a node from a wrapper.
TEST_F(ExportGeometry, CollectBodyInfoAndBodyNodeLookups) {
  KNxBody* plate = Body(40, L"Plate");
  KYxBodyNode* node = Node(plate, 5);
  QLxBodyExportInfo info;
  QLxVrnUtils::CollectBodyInfo(NHeRef<KYxBodyNode>(), info);
  EXPECT_EQ(Describe(info), "body 0 '' node - value 0") << "an empty node does nothing";
  auto* bodiless = part->GetSegment()->Create<KYxBodyNode>(1, NHeRef<KNxBody>());
  bodiless->SetBodyNodeValue(6);
  // Uses the same record as the call above, which works because that call left it untouched.
  // Visibility and the node are taken from the node itself, while name and kind need a body.
  QLxVrnUtils::CollectBodyInfo(NHeRef<KYxBodyNode>(bodiless), info);
  EXPECT_TRUE(info.visible);
  EXPECT_EQ(info.bodyNode, bodiless);
  EXPECT_TRUE(info.name.empty()) << "no body: no name, no kind";
  EXPECT_FALSE(info.solid);

  KNxBody* inFragment = ComponentBody(90);
  KYxBodyNode* fragmentNode = Node(inFragment, 9);
  struct Case {
    const char* name;
    KYxBodyNode* byBody;
    NHeRef<KNxBody> body;
  };
  const Case byBody[] = {
      {"a body with a node", node, NHeRef<KNxBody>(plate)},
      {"an empty reference", nullptr, NHeRef<KNxBody>()},
      {"a body without a node", nullptr, NHeRef<KNxBody>(Body(44, L"Bare"))},
  };
  for (const Case& c : byBody) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QLxVrnUtils::GetKYxBodyNode(c.body), c.byBody);
  }
  struct WrapperCase {
    const char* name;
    ULONG nodeId;
    bool component;
    KYxBodyNode* expect;
  };
  // The lookup needs a component, then a fragment entry with the id, then a scene node for the
  // body found. Each null case breaks one of these links.
  const WrapperCase byWrapper[] = {
      {"the fragment's node", 90, true, fragmentNode},
      {"no component", 90, false, nullptr},
      {"no node of that id", 99, true, nullptr},
      {"a node without a body node", 44, true, nullptr},
  };
  // Puts a body with id 44 but no scene node in the fragment, so the last case gets past the id
  // lookup that already stops id 99.
  part->GetPart()->GetFragment()->AddBrowserNode(Body(44, L"Bare"));
  for (const WrapperCase& c : byWrapper) {
    SCOPED_TRACE(c.name);
    // The target is the plate, which has a node of its own. The null results show that the lookup
    // does not fall back to it.
    EXPECT_EQ(QLxVrnUtils::GetKYxBodyNode(Wrapper(plate->GetKernelBody(), c.nodeId, plate, c.component)), c.expect);
  }
}

// One overload returns the design bodies that the weldbead holds, the other the kernel bodies that
// the modeling assembly has for the occurrence. Both give nothing without a weldbead or when its
// state is true.
TEST_F(ExportGeometry, WeldBodiesOfTheWeldbead) {
  KNxBody* weld = Body(50, L"Weld");
  KNxBody* cosmetic = Body(51, L"Cosmetic");
  KNxOccurrencePath occurrence(std::vector<NHeRef<KNxComponentInstance>>{NHeRef<KNxComponentInstance>(bolt)});
  // The wrapper in the middle has no entity and is skipped, so these three give two kernel bodies.
  modeling->AddBodies(path, {Wrapper(weld->GetKernelBody(), 50, nullptr, false), Wrapper(PYxENTITY(), 52, nullptr, false),
                             Wrapper(cosmetic->GetKernelBody(), 51, nullptr, false)});
  struct Case {
    const char* name;
    bool weldbead, state, weldBody, cosmeticBody;
    std::vector<std::wstring> bodies;
    std::size_t kernelBodies;
  };
  // The last two cases still expect two kernel bodies although the weldbead lacks one or both of
  // its own. That list does not depend on which bodies the weldbead holds.
  const Case cases[] = {
      {"no weldbead", false, false, true, true, {}, 0},
      {"its state query answers true", true, true, true, true, {}, 0},
      {"weld and cosmetic bodies", true, false, true, true, {L"Weld", L"Cosmetic"}, 2},
      {"a weld body only", true, false, true, false, {L"Weld"}, 2},
      {"neither body", true, false, false, false, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new weldbead for each case, so a body set in an earlier one is not carried along.
    auto* weldbead = doc->GetSegment()->Create<KNxWeldbead>();
    weldbead->SetWeldbeadState(c.state);
    if (c.weldBody) weldbead->SetWeldBody(NHeRef<KNxBody>(weld));
    if (c.cosmeticBody) weldbead->SetCosmeticBody(NHeRef<KNxBody>(cosmetic));
    standin::SetWeldbead(assembly, c.weldbead ? weldbead : nullptr);
    std::vector<std::wstring> names;
    for (const NHeRef<KNxBody>& body : QLxVrnUtils::GetWeldBodies(doc)) names.push_back(body->GetName());
    EXPECT_EQ(names, c.bodies);
    QLxVrnUtils::WeldBodyList kernel = QLxVrnUtils::GetWeldBodies(NHeRef<HjRxAssembly>(modeling), doc, occurrence);
    ASSERT_EQ(kernel.size(), c.kernelBodies);
    // Starts with one pair, so that an overwritten or cleared list would be noticed. The new pairs
    // follow from index 1.
    std::vector<std::pair<PYxBODY, ULONG>> pairs{{PYxBODY(), 1}};
    QLxVrnUtils::GetWeldBodiesAndNodeIds(NHeRef<HjRxAssembly>(modeling), doc, occurrence, pairs);
    // Stops the test on a wrong size, before the fixed indexes below are used.
    ASSERT_EQ(pairs.size(), 1 + c.kernelBodies) << "appended to what the caller had";
    if (c.kernelBodies) {
      EXPECT_EQ(kernel[0], weld->GetKernelBody());
      EXPECT_EQ(kernel[1], cosmetic->GetKernelBody());
      EXPECT_EQ(pairs[1], std::make_pair(weld->GetKernelBody(), ULONG{50}));
      EXPECT_EQ(pairs[2], std::make_pair(cosmetic->GetKernelBody(), ULONG{51}));
    }
  }
  EXPECT_TRUE(QLxVrnUtils::GetWeldBodies(nullptr).empty());
}

// The instance tested, in a small tree of documents: the top assembly places
// it; a part is a part document's part, a subassembly an assembly document's
// assembly with instances of its own.
class ExportInstances : public VrnDocumentFixture {
 protected:
  // outer is made last, once the top assembly and the part document exist. It takes the first id,
  // 10, and later becomes the path from which the instances are judged.
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    top = standin::NewAssemblyDoc(L"C:\\Work\\Top.vha");
    topAssembly = standin::NewDocAssembly(top);
    partDoc = standin::NewPartDoc(L"C:\\Work\\Bolt.vhp");
    outer = PartInstance(topAssembly, true);
  }
  // All part instances share one part document and differ by id. The instance is made in the
  // segment of `in` but not listed among its top-level instances; a caller that wants it walked
  // must add it.
  KNxComponentInstance* PartInstance(KNxAssembly* in, bool visible) {
    auto* instance = in->GetSegment()->Create<KNxComponentInstance>(NHeRef<KNxFileInstance>(), nextId++);
    instance->SetComponent(NHeRef<KNxComponent>(partDoc->GetPart()));
    instance->SetVisible(visible);
    return instance;
  }
  // A hidden subassembly placed in `in`, its own instances as given.
  KNxComponentInstance* SubInstance(KNxAssembly* in, KNxAssembly*& sub) {
    // The number is read before it goes up, so document and instance share it: with nextId at 15
    // the file is Sub15.vha and the instance has id 15.
    HJxAssmDoc* subDoc = standin::NewAssemblyDoc(L"C:\\Work\\Sub" + std::to_wstring(nextId) + L".vha");
    // Handed back through the reference, so that the caller can add the instances of the
    // subassembly.
    sub = standin::NewDocAssembly(subDoc);
    auto* instance = in->GetSegment()->Create<KNxComponentInstance>(NHeRef<KNxFileInstance>(), nextId++);
    instance->SetComponent(NHeRef<KNxComponent>(sub));
    instance->SetVisible(false);
    return instance;
  }

  // The top document's active view shows or hides the instance under `outer`.
  KNxComponentInstance* ShownInView(KNxComponentInstance* instance, bool shown) {
    NHeRef<YKxDesignView> view = top->GetDesignViewManager()->GetActiveDesignView(false);
    auto* modifier = view->GetSegment()->Create<HVxDVOccVisibilityModifier>(
        KNxPassiveOccPath({outer->GetNodeId(), instance->GetNodeId()}));
    modifier->SetVisibilityInView(shown);
    view->AddModifier(modifier);
    return instance;
  }

  HJxAssmDoc* top = nullptr;
  KNxComponentInstance* outer = nullptr;
  KNxAssembly* topAssembly = nullptr;
  KYxPartDoc* partDoc = nullptr;
  // Goes up over the whole test, so no two instances share an id. View modifiers of earlier cases
  // therefore do not affect later ones in the same top document.
  ULONG nextId = 10;
};

// A visible instance needs export unless it is suppressed, excluded, virtual or without a
// definition, and the active view can overrule its own visibility both ways. A hidden subassembly
// still needs export if the walk through its instances finds a visible part.
TEST_F(ExportInstances, NeedExportCurrentInstance) {
  struct Case {
    const char* name;
    std::function<KNxComponentInstance*()> make;
    bool expect;
  };
  // The table holds functions, not instances. They run one by one in the loop, so a case adds to
  // the documents just before it is judged.
  const Case cases[] = {
      {"a visible part", [&] { return PartInstance(topAssembly, true); }, true},
      {"a hidden part", [&] { return PartInstance(topAssembly, false); }, false},
      {"suppressed", [&] { auto* i = PartInstance(topAssembly, true); i->SetSuppressed(true); return i; }, false},
      {"excluded", [&] { auto* i = PartInstance(topAssembly, true); i->SetExcluded(true); return i; }, false},
      {"virtual", [&] { auto* i = PartInstance(topAssembly, true); i->SetVirtualCompInstance(true); return i; },
       false},
      {"no definition document",
       [&] { auto* i = PartInstance(topAssembly, true); i->SetComponent(NHeRef<KNxComponent>()); return i; }, false},
      {"a visible part the active view hides", [&] { return ShownInView(PartInstance(topAssembly, true), false); },
       false},
      {"a hidden part the active view shows", [&] { return ShownInView(PartInstance(topAssembly, false), true); },
       true},
      {"a visible weld occurrence",
       [&] { auto* i = PartInstance(topAssembly, true); standin::SetWeldInstance(i, true); return i; }, true},
      {"a hidden weld subassembly with a visible part",
       [&] {
         // Same shape as a hidden subassembly with a visible part, which gives true. The weld mark
         // alone turns the answer to false: its instances don't count.
         KNxAssembly* sub = nullptr;
         auto* i = SubInstance(topAssembly, sub);
         sub->AddTopLevelInstance(NHeRef<KNxComponentInstance>(PartInstance(sub, true)));
         standin::SetWeldInstance(i, true);
         return i;
       },
       false},
      {"a hidden subassembly with a visible part",
       [&] {
         KNxAssembly* sub = nullptr;
         auto* i = SubInstance(topAssembly, sub);
         // The hidden part comes first, so the walk has to go on after a child that gives false.
         sub->AddTopLevelInstance(NHeRef<KNxComponentInstance>(PartInstance(sub, false)));
         sub->AddTopLevelInstance(NHeRef<KNxComponentInstance>(PartInstance(sub, true)));
         return i;
       },
       true},
      {"a hidden subassembly of hidden parts",
       [&] {
         KNxAssembly* sub = nullptr;
         auto* i = SubInstance(topAssembly, sub);
         sub->AddTopLevelInstance(NHeRef<KNxComponentInstance>(PartInstance(sub, false)));
         return i;
       },
       false},
      {"a visible part two hidden subassemblies down",
       [&] {
         KNxAssembly* sub = nullptr;
         KNxAssembly* inner = nullptr;
         auto* i = SubInstance(topAssembly, sub);
         // The inner subassembly is hidden as well. Being hidden does not end the walk at either
         // level.
         sub->AddTopLevelInstance(NHeRef<KNxComponentInstance>(SubInstance(sub, inner)));
         inner->AddTopLevelInstance(NHeRef<KNxComponentInstance>(PartInstance(inner, true)));
         return i;
       },
       true},
      // An assembly that places itself: the walk goes down a bounded number of
      // levels, then goes on with the instances after it.
      {"a hidden subassembly that places itself",
       [&] {
         KNxAssembly* sub = nullptr;
         auto* i = SubInstance(topAssembly, sub);
         // The instance is now a child of its own definition, so an unbounded walk would never
         // return.
         sub->AddTopLevelInstance(NHeRef<KNxComponentInstance>(i));
         return i;
       },
       false},
      {"a hidden subassembly that places itself, then a visible part",
       [&] {
         KNxAssembly* sub = nullptr;
         auto* i = SubInstance(topAssembly, sub);
         // Added before the visible part on purpose. The walk meets the endless branch first and
         // must still reach the part behind it.
         sub->AddTopLevelInstance(NHeRef<KNxComponentInstance>(i));
         sub->AddTopLevelInstance(NHeRef<KNxComponentInstance>(PartInstance(sub, true)));
         return i;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NHeRef<KNxComponentInstance> instance(c.make());
    KNxOccurrencePath path(std::vector<NHeRef<KNxComponentInstance>>{NHeRef<KNxComponentInstance>(outer)});
    // The function takes the path by reference, so a copy is kept to show that it ends as it
    // began, whatever the answer was.
    const KNxOccurrencePath before = path;
    EXPECT_EQ(QLxVrnUtils::NeedExportCurrentInstance(instance, path), c.expect);
    EXPECT_EQ(path, before) << "the path is restored";
  }
}

}  // namespace
