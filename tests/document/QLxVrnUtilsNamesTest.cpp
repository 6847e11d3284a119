/*
 * Checks how display names are kept unique and how nodes are renamed with them. A NameMap links a
 * case-folded name to a counter; GetOriginalDisplayName hands out a name and updates the map,
 * InitialNodeNameMap fills it from a fragment's browser nodes, and RenameNode uses it while
 * passing the name to the host. The map is carried from call to call, so results depend on the
 * order of calls, and the tests compare both the names and the map that is left. For renames the
 * journal shows which host function was used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/VrnDocumentFixture.h"
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxFeature.h"
#include "platform/kn/KNxFragment.h"
#include "platform/mfc/CString.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

// Turns the map into "key=counter" strings in the map's own order. The expected lists must
// therefore be written in key order, not in the order in which names were handed out.
std::vector<std::wstring> Keys(const QLxVrnUtils::NameMap& names) {
  std::vector<std::wstring> keys;
  for (const auto& [key, value] : names) keys.push_back(key.str() + L"=" + std::to_wstring(value));
  return keys;
}

TEST(DisplayName, SequencesFromAnEmptyMap) {
  struct Call {
    const wchar_t* name;
    bool addSuffix;
    const wchar_t* expected;
  };
  struct Case {
    const char* title;
    std::vector<Call> calls;
    std::vector<std::wstring> mapAfter;
  };
  // In the first row "Body" is free and enters the map with 0. The second call finds it taken,
  // raises its counter to 1 and hands out "Body:1", which gets its own entry with 0; the third
  // raises the counter to 2. In the second row the counter sits on "body:1" instead, since that is
  // the name first looked up.
  const Case cases[] = {
      {"plain, then counted",
       {{L"Body", false, L"Body"}, {L"Body", false, L"Body:1"}, {L"Body", false, L"Body:2"}},
       {L"body=2", L"body:1=0", L"body:2=0"}},
      {"suffix from the first call",
       {{L"Body", true, L"Body:1"}, {L"Body", true, L"Body:2"}, {L"Body", false, L"Body"}},
       {L"body=0", L"body:1=2", L"body:2=0"}},
      {"case is ignored, the name keeps its case",
       {{L"BODY", false, L"BODY"}, {L"body", false, L"body:1"}, {L"Body", false, L"Body:2"}},
       {L"body=2", L"body:1=0", L"body:2=0"}},
      // "Bolt:1" is taken first; "Bolt" then counts on from its own entry and
      // steps over the taken "bolt:1".
      {"counting skips taken names",
       {{L"Bolt:1", false, L"Bolt:1"}, {L"Bolt", false, L"Bolt"}, {L"Bolt", false, L"Bolt:2"}},
       {L"bolt=2", L"bolt:1=0", L"bolt:2=0"}},
      // With the suffix the entry found is "nut:1": its count goes on, and the
      // number is put after the name as given.
      {"counting on from the entry found first",
       {{L"Nut", true, L"Nut:1"}, {L"Nut", true, L"Nut:2"}, {L"Nut", true, L"Nut:3"}, {L"Nut", false, L"Nut"},
        {L"Nut", false, L"Nut:4"}},
       {L"nut=4", L"nut:1=3", L"nut:2=0", L"nut:3=0", L"nut:4=0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The map is new for each row but shared by the calls within it, which is what makes the
    // sequences meaningful.
    QLxVrnUtils::NameMap names;
    for (const Call& call : c.calls)
      EXPECT_EQ(QLxVrnUtils::GetOriginalDisplayName(call.name, names, call.addSuffix).str(), std::wstring(call.expected));
    EXPECT_EQ(Keys(names), c.mapAfter);
  }
}

class NodeNames : public VrnDocumentFixture {
 protected:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    document = standin::NewPartDoc(L"D:\\Parts\\Bracket.vhp");
    fragment = standin::NewPartFragment(document);
  }
  KYxPartDoc* document = nullptr;
  KNxFragment* fragment = nullptr;
};

TEST_F(NodeNames, InitialNodeNameMapEmptiesTheMapAndRecordsEachBrowserNodeOnce) {
  KNxNode* sketch = standin::AddNode(fragment, 1, L"Sketch1");
  // Differs from the first node in case alone, so both fold to one key. Repeats do not raise the
  // counter either, which stays at 0.
  standin::AddNode(fragment, 2, L"SKETCH1");
  standin::AddBody(fragment, document, 3, L"Solid1", true);
  fragment->AddBrowserNode(sketch);  // listed under a second folder
  QLxVrnUtils::NameMap names{{L"stale", 4}};
  QLxVrnUtils::InitialNodeNameMap(fragment, names);
  EXPECT_EQ(Keys(names), (std::vector<std::wstring>{L"sketch1=0", L"solid1=0"}));

  // The map still holds the two names from above, so this shows that it is emptied even when there
  // is no fragment to read.
  QLxVrnUtils::InitialNodeNameMap(NHeRef<KNxFragment>(), names);
  EXPECT_TRUE(names.empty());
}

TEST_F(NodeNames, RenameNodeNamesHiddenNodesThroughTheComponentAndVisibleOnesAsTheUser) {
  QLxVrnUtils::NameMap names;
  // The fragment has no nodes yet, so the map starts empty. The node named "Old" is added later
  // and is not known to the map.
  QLxVrnUtils::InitialNodeNameMap(fragment, names);
  KNxNode* hidden = standin::AddNode(fragment, 1, L"", true);
  KNxNode* visible = standin::AddNode(fragment, 2, L"Old");
  struct Case {
    const char* title;
    KNxNode* node;
    const wchar_t* name;
    bool addSuffix;
    const wchar_t* expected;
    std::vector<std::string> journal;
  };
  // The rows share one map, so their order matters. The hidden node takes "part", which forces the
  // visible one to "part:1". "Plate" is free, yet the suffix flag makes it start at "Plate:1".
  const Case cases[] = {
      {"hidden", hidden, L"Part", false, L"Part", {"KNxComponent::SetNodeName 2 Part"}},
      {"visible, taken name", visible, L"part", false, L"part:1", {"KNxNode::SetNodeName part:1"}},
      {"visible, suffix", visible, L"Plate", true, L"Plate:1", {"KNxNode::SetNodeName Plate:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    standin::ClearJournal();
    QLxVrnUtils::RenameNode(c.node, c.name, names, c.addSuffix);
    EXPECT_EQ(c.node->GetName(), std::wstring(c.expected));
    EXPECT_EQ(JournalLines({"KNxComponent::", "KNxNode::", "KNxBody::"}), c.journal);
  }
  EXPECT_EQ(Keys(names), (std::vector<std::wstring>{L"part=1", L"part:1=0", L"plate:1=0"}));
}

TEST_F(NodeNames, RenameNodeWithAnEmptyNameLetsTheHostNameTheNodeAndRecordsTheName) {
  KNxBody* hiddenBody = standin::AddBody(fragment, document, 1, L"", true);
  KNxBody* body = standin::AddBody(fragment, document, 2, L"Imported");
  KNxNode* hiddenNode = standin::AddNode(fragment, 3, L"Kept", true);
  KNxNode* unnamed = standin::AddNode(fragment, 4, L"");
  struct Case {
    const char* title;
    KNxNode* node;
    const wchar_t* expected;
    std::vector<std::string> journal;
  };
  // The host numbers its default names in order, so the first body becomes "Solid1" and the second
  // "Solid2". A node that is no body keeps the name it had, and one without a name adds nothing to
  // the map.
  const Case cases[] = {
      {"hidden body", hiddenBody, L"Solid1", {"KNxComponent::SetNodeName 2 ", "KNxBody::SetDefaultName 1"}},
      {"visible body", body, L"Solid2", {"KNxBody::SetDefaultName 2"}},
      {"hidden node", hiddenNode, L"Kept", {"KNxComponent::SetNodeName 2 "}},
      {"visible node without a name", unnamed, L"", {}},
  };
  QLxVrnUtils::NameMap names;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    standin::ClearJournal();
    // The suffix flag is on but has no effect with an empty name: the host's names are recorded as
    // they are.
    QLxVrnUtils::RenameNode(c.node, CString(), names, true);
    EXPECT_EQ(c.node->GetName(), std::wstring(c.expected));
    EXPECT_EQ(JournalLines({"KNxComponent::", "KNxNode::", "KNxBody::"}), c.journal);
  }
  EXPECT_EQ(Keys(names), (std::vector<std::wstring>{L"kept=0", L"solid1=0", L"solid2=0"}));
}

TEST_F(NodeNames, RenameNodeRecordsTheOutputBodyOfAFeature) {
  KNxBody* output = standin::AddBody(fragment, document, 1, L"Extrusion Body");
  KNxFeature* feature = standin::AddFeature(fragment, 2, L"Extrusion1", output);
  KNxFeature* bare = standin::AddFeature(fragment, 3, L"Fillet1", nullptr);
  QLxVrnUtils::NameMap names;
  // The feature takes the new name while its output body keeps its own. That body's name is still
  // recorded, so later names cannot collide with it. The second feature has no output body and
  // records its own name alone.
  QLxVrnUtils::RenameNode(feature, L"Boss", names, false);
  QLxVrnUtils::RenameNode(bare, L"Round", names, false);
  EXPECT_EQ(feature->GetName(), L"Boss");
  EXPECT_EQ(bare->GetName(), L"Round");
  EXPECT_EQ(Keys(names), (std::vector<std::wstring>{L"boss=0", L"extrusion body=0", L"round=0"}));
}

TEST_F(NodeNames, RenameNodeDoesNothingOutsideAComponentsBrowserTree) {
  KNxNode* loose = document->GetSegment()->Create<KNxNode>(1);
  // This fragment belongs to the document and the next one to nothing; neither belongs to a
  // component. The loose node is in no fragment at all. In these cases RenameNode must leave node,
  // map and host untouched.
  KNxFragment* notOfAComponent = standin::NewFragment(document->GetSegment(), document);
  KNxNode* foreign = standin::AddNode(notOfAComponent, 2, L"Foreign");
  KNxFragment* ofNothing = standin::NewFragment(document->GetSegment(), nullptr);
  KNxNode* orphan = standin::AddNode(ofNothing, 3, L"Orphan");
  QLxVrnUtils::NameMap names;
  standin::ClearJournal();
  // The cast on nullptr gives the list a single element type, which the loop needs in order to
  // compile.
  for (KNxNode* node : {static_cast<KNxNode*>(nullptr), loose, foreign, orphan})
    QLxVrnUtils::RenameNode(node, L"New", names, false);
  EXPECT_TRUE(names.empty());
  EXPECT_TRUE(JournalLines({"KNxComponent::", "KNxNode::"}).empty());
  EXPECT_EQ(foreign->GetName(), L"Foreign");
}

TEST_F(NodeNames, TheHostTakesAVisibleRenameOnlyInsideAnAllowUserRenameScope) {
  KNxNode* node = standin::AddNode(fragment, 1, L"Old");
  // Called directly, the host refuses the name and leaves the node unchanged, which is why
  // RenameNode has to open the scope itself.
  EXPECT_FALSE(node->SetNodeName(L"Direct"));
  EXPECT_EQ(node->GetName(), L"Old");
  standin::FailNext("KNxNode::SetNodeName");
  QLxVrnUtils::NameMap names;
  QLxVrnUtils::RenameNode(node, L"New", names, false);
  EXPECT_EQ(node->GetName(), L"Old");  // the host refused; the name is still handed out
  // The name stays reserved although the node did not get it, so a later request for "New" with
  // this map would be given a number.
  EXPECT_EQ(names.count(L"new"), 1u);
}

}  // namespace
