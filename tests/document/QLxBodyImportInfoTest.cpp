#include <gtest/gtest.h>

#include "document/QLxBodyImportInfo.h"
#include "platform/standin/Controls.h"

namespace {

TEST(BodyName, SetBodyNameCleansTheEndsAndTransientRepAndKeepsTheOldNameForBlanks) {
  struct Case {
    const wchar_t* given;
    const wchar_t* expected;  // the old name is "Old"
  };
  const Case cases[] = {
      {L" ab ", L"_ab_"},
      {L"  ab", L"_ ab"},          // only the first character changes
      {L"ab  ", L"ab _"},          // only the last one
      {L"   ", L"Old"},            // blanks only
      {L"", L"Old"},
      {L"\t \t", L"Old"},
      {L"TransientRep1", L"_1"},
      {L"TransientRep", L"_"},
      {L"TransientRepATransientRepB", L"_A_B"},
      {L"x TransientRep", L"x TransientRep"},       // not at the start
      {L" TransientRep1", L"_TransientRep1"},       // after a leading blank
      {L"TransientRep1 ", L"_1_"},                  // before a trailing blank
      {L"a  b c", L"a  b c"},                       // blanks inside stay
      {L"a*b?c", L"a_b_c"},                         // characters not allowed in titles
      {L" a/b ", L"_a_b_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(standin::detail::Narrow(c.given));
    QLxBodyImportInfo info;
    info.SetBodyName(L"Old");
    info.SetBodyName(c.given);
    EXPECT_EQ(info.GetBodyName().str(), std::wstring(c.expected));
  }
}

}  // namespace
