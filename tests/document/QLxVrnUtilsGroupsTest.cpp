/*
 * Creates named groups in a part document and looks them up again by label. Creation cleans the
 * name, runs a request for the group and, if a style is given, a second one for its colour, so the
 * tests compare both the returned group and the journal. The lookup writes to a reference passed
 * by the caller and leaves it alone if nothing matches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/VrnDocumentFixture.h"
#include "platform/kn/KNxEEInstanceNode.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yw/YWxCollector.h"

namespace {

using NamedGroups = VrnDocumentFixture;

// The group request decides the result: if it fails or throws, an empty reference comes back and
// no colour request follows. A failing colour request does not cost the caller the group.
TEST_F(NamedGroups, CreateNamedGroupCleansTheNameAndColoursTheGroupWhenAStyleIsGiven) {
  struct Case {
    const char* title;
    const wchar_t* name;
    const wchar_t* style;
    const char* failing;  // a request made to fail or throw, or null
    const wchar_t* label;  // the group made; null: none
    std::vector<std::string> journal;
  };
  // Cleaning turns the slash and the colon of "a/b:c" into underscores, in the request as well as
  // in the label. An empty style means no colour request.
  const Case cases[] = {
      {"plain", L"Group 1", L"", nullptr, L"Group 1", {"Execute YWxCreateGroupRequest(name=Group 1, 1)"}},
      {"name to clean", L"a/b:c", L"Blue", nullptr, L"a_b_c",
       {"Execute YWxCreateGroupRequest(name=a_b_c, 1)", "Execute GVxEEGroupColorRequest(style=Blue, 0)"}},
      // A request made to fail runs nothing and leaves no journal line.
      {"the colour request fails", L"Painted", L"Blue", "GVxEEGroupColorRequest", L"Painted",
       {"Execute YWxCreateGroupRequest(name=Painted, 1)"}},
      {"the group request fails", L"Failed", L"Blue", "YWxCreateGroupRequest", nullptr, {}},
      {"the group request throws", L"Thrown", L"Blue", "YWxCreateGroupRequest::Throw", nullptr,
       {"Execute YWxCreateGroupRequest(name=Thrown, 1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    KYxPartDoc* document = standin::NewPartDoc(L"D:\\Parts\\Groups.vhp");
    if (c.failing) standin::FailNext(c.failing);
    standin::ClearJournal();
    NHeRef<YWxCollector> group = QLxVrnUtils::CreateNamedGroup(document, c.name, c.style, true);
    // Must hold in the failing cases too, not just when a group was made.
    EXPECT_TRUE(document->GetExplicitEnv()->IsInitialized());
    EXPECT_EQ(group.HasTarget(), c.label != nullptr);
    if (group.HasTarget()) {
      EXPECT_EQ(group->GetLabel(), c.label);
    }
    EXPECT_EQ(JournalLines({"Execute YWxCreateGroupRequest", "Execute GVxEEGroupColorRequest"}), c.journal);
  }
  EXPECT_FALSE(QLxVrnUtils::CreateNamedGroup(nullptr, L"G", L"", false).HasTarget());
}

// The label must match in full and in case. Of several groups with the same label, the one made
// first is returned.
TEST_F(NamedGroups, GetExistedGroupFindsTheFirstExactLabel) {
  KYxPartDoc* document = standin::NewPartDoc(L"D:\\Parts\\Find.vhp");
  // Serves as a marker: if the reference still equals this group after a lookup, nothing was
  // written to it.
  NHeRef<YWxCollector> keep(document->GetSegment()->Create<YWxCollector>(L"Kept"));
  NHeRef<YWxCollector> found = keep;
  QLxVrnUtils::GetExistedGroup(document, L"Bolts", found);  // no instance node yet
  EXPECT_EQ(found, keep);
  NHeRef<YWxCollector> first = QLxVrnUtils::CreateNamedGroup(document, L"Bolts", L"", false);
  NHeRef<YWxCollector> second = QLxVrnUtils::CreateNamedGroup(document, L"Bolts", L"", false);
  QLxVrnUtils::CreateNamedGroup(document, L"bolts", L"", false);
  // Three groups, although two labels are equal and the third differs just in case: creation does
  // not reuse a group.
  ASSERT_EQ(document->GetPart()->GetEEInstanceNode()->GetCollectors().size(), 3u);
  struct Case {
    const wchar_t* name;
    NHeRef<YWxCollector> expected;
  };
  // Other case, a trailing space and a shorter beginning each count as no match.
  const Case cases[] = {{L"Bolts", first}, {L"BOLTS", keep}, {L"Bolts ", keep}, {L"Bolt", keep}};
  for (const Case& c : cases) {
    SCOPED_TRACE(standin::detail::Narrow(c.name));
    // Set back before each lookup, or the group found for "Bolts" would remain and look like a
    // match in the later cases.
    found = keep;
    QLxVrnUtils::GetExistedGroup(document, c.name, found);
    EXPECT_EQ(found, c.expected);
  }
  // A second group of a taken name is a group of its own.
  EXPECT_NE(first, second);
  EXPECT_EQ(second->GetLabel(), L"Bolts");
}

}  // namespace
