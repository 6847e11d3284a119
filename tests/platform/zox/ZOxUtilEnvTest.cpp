// Environment tests of the utility library.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/zox/ZOxUtil.h"

namespace {

TEST(ZOxUtilEnv, NonzeroIntegerIsASignedRunOfDigitsOtherThanZero) {
  struct Case {
    const char* value;  // null: unset
    bool nonzero;
  } cases[] = {
      {"1", true},    {"-2", true},   {"+3", true},  {"007", true},  {"9223372036854775807", true},
      {nullptr, false}, {"", false},  {"0", false},  {"-0", false},  {"000", false},
      {" 1", false},  {"1 ", false},  {"1x", false}, {"0x1", false}, {"+", false},
      {"yes", false}, {"99999999999999999999", false},
  };
  const char* name = "QLX_ZOXUTIL_ENV_TEST";
  for (const Case& c : cases) {
    if (c.value)
      setenv(name, c.value, 1);
    else
      unsetenv(name);
    EXPECT_EQ(ZOxUtil::EnvVarExistsAndIsNonzeroInteger(L"QLX_ZOXUTIL_ENV_TEST"), c.nonzero)
        << (c.value ? c.value : "(unset)");
  }
  unsetenv(name);
  EXPECT_FALSE(ZOxUtil::EnvVarExistsAndIsNonzeroInteger(nullptr));
}

}  // namespace
