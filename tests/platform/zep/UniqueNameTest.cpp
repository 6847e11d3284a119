#include "platform/zep/UniqueName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UniqueName, FirstRequestGetsTheNameLaterOnesANumberedNameNeverIssuedBefore) {
  struct Case {
    std::u16string delimiter;
    std::vector<std::u16string> requests;
    std::vector<std::u16string> expected;
  } cases[] = {
      {u".", {u"A", u"A", u"A", u"B"}, {u"A", u"A.1", u"A.2", u"B"}},
      // A name asked for directly that a generated one took gets its own suffix.
      {u".", {u"A", u"A", u"A.1", u"A"}, {u"A", u"A.1", u"A.1.1", u"A.2"}},
      // A generated name skips a name that was asked for directly.
      {u".", {u"A.1", u"A", u"A", u"A"}, {u"A.1", u"A", u"A.2", u"A.3"}},
      // Without a delimiter the number follows the name.
      {u"", {u"Note", u"Note", u"Note1", u"Note"}, {u"Note", u"Note1", u"Note11", u"Note2"}},
      {u"_", {u"\u00C4", u"\u00C4"}, {u"\u00C4", u"\u00C4_1"}},
  };
  for (const Case& c : cases) {
    ZEP::UniqueName names;
    names.SetDelimiter(c.delimiter);
    std::vector<std::u16string> got;
    for (const std::u16string& request : c.requests) got.push_back(names.MakeUniqueName(request).str());
    EXPECT_EQ(got, c.expected);
  }
}

TEST(UniqueName, SeedingReservesTheBareNames) {
  ZEP::UniqueName ids(u".");
  for (const char16_t* kind : {u"ShapeAspect", u"SimpleNote"}) ids.MakeUniqueName(kind);
  EXPECT_EQ(ids.MakeUniqueName(u"ShapeAspect").str(), u"ShapeAspect.1");
  EXPECT_EQ(ids.MakeUniqueName(u"SimpleNote").str(), u"SimpleNote.1");
  EXPECT_EQ(ids.MakeUniqueName(u"ShapeAspect").str(), u"ShapeAspect.2");
  EXPECT_TRUE(ids.IsIssued(u"ShapeAspect.2"));
  EXPECT_FALSE(ids.IsIssued(u"ShapeAspect.3"));
}

}  // namespace
