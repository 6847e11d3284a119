/*
 * Checks that a path finds the support object registered for its extension, whatever the letter
 * case on either side. A path without an extension, an empty path and a null path give null. The
 * registry is shared between tests, so the fixture clears it first.
 */
#include "platform/yk/YKxHolmgateSupport.h"

#include <gtest/gtest.h>

#include "platform/standin/Controls.h"

namespace {

class YKxHolmgateSupports : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(YKxHolmgateSupports, FindByTheFileExtensionWithoutCase) {
  YKxHolmgateSupport step, iges;
  YKxHolmgateSupport::RegisterExtension(L"STP", &step);
  YKxHolmgateSupport::RegisterExtension(L"igs", &iges);
  struct Case {
    const wchar_t* file;
    YKxHolmgateSupport* want;
  };
  // A dot counts just in the last path component: `C:\in.stp\gear` has no extension.
  const Case cases[] = {
      {L"C:\\in\\gear.stp", &step}, {L"gear.Stp", &step},      {L"C:\\in\\a.b.IGS", &iges},
      {L"C:\\in\\gear", nullptr},   {L"C:\\in.stp\\gear", nullptr}, {L"C:\\in\\gear.", nullptr},
      {L"", nullptr},               {nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? standin::detail::Narrow(c.file) : "null");
    EXPECT_EQ(YKxHolmgateSupport::Find(c.file), c.want);
  }
  EXPECT_EQ(step.GetDocumentType(L"gear.stp", 0), kPartDocumentObject);

  // Registering null takes the entry away, here under a third spelling of the same extension.
  YKxHolmgateSupport::RegisterExtension(L"Stp", nullptr);
  EXPECT_EQ(YKxHolmgateSupport::Find(L"gear.stp"), nullptr);
  standin::Reset();
  EXPECT_EQ(YKxHolmgateSupport::Find(L"a.igs"), nullptr);
}

}  // namespace
