/*
 * Checks that QLxVrnUtils::IsConstructionEnvironmentEnabled reports the host's part preference,
 * and answers false when the preferences can't be reached.
 */
#include <gtest/gtest.h>

#include "document/QLxVrnUtils.h"
#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "support/AttachedModule.h"

namespace {

using VrnUtilsPreferences = AttachedModule;

TEST_F(VrnUtilsPreferences, ConstructionEnvironmentIsThePartPreference) {
  struct Case {
    const char* name;
    bool enabled;
    const char* failure;  // a host call made to fail, or null
    bool expected;
  };
  // Asked before any case changes the preference, so it sees the starting state.
  EXPECT_FALSE(QLxVrnUtils::IsConstructionEnvironmentEnabled()) << "off until the host enables it";
  const Case cases[] = {
      {"enabled", true, nullptr, true},
      {"disabled", false, nullptr, false},
      {"no application preferences", true, "KJxUtil::GetPreferences", false},
      {"no part preferences", true, "YKxPreferences::GetPartPreferences", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::SetConstructionEnvironmentEnabled(c.enabled);
    // Both failing cases have the preference on, so false can only come from the failed call.
    if (c.failure) standin::FailNext(c.failure);
    EXPECT_EQ(QLxVrnUtils::IsConstructionEnvironmentEnabled(), c.expected);
    // Keeps an unused failure from reaching the next case.
    standin::ClearFailures();
  }
}

}  // namespace
