// Environment tests of the utility library.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/zox/ZOxScopedPrompterDisabler.h"
#include "platform/zox/ZOxUtil.h"

namespace {

// A null value unsets the variable, which lets the tables tell unset from empty.
void setOrUnset(const char* name, const char* value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

// The whole value must be an optional sign and decimal digits, with no blanks around it. The
// largest signed 64-bit number, 9223372036854775807, still counts, whereas twenty nines overflow
// and give false. Leading zeros are allowed, so "007" is nonzero and "000" is not.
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
  // Must be the same name as the wide literal passed to the function below.
  const char* name = "QLX_ZOXUTIL_ENV_TEST";
  for (const Case& c : cases) {
    setOrUnset(name, c.value);
    EXPECT_EQ(ZOxUtil::EnvVarExistsAndIsNonzeroInteger(L"QLX_ZOXUTIL_ENV_TEST"), c.nonzero)
        << (c.value ? c.value : "(unset)");
  }
  unsetenv(name);
  // A null name gives false, like an unset variable.
  EXPECT_FALSE(ZOxUtil::EnvVarExistsAndIsNonzeroInteger(nullptr));
}

// Blanks are kept, and an empty variable is a successful read of an empty text. UTF-8 is decoded,
// so the two bytes C3 BC become one character; the lone byte FF is not UTF-8 and makes the read
// fail.
TEST(ZOxUtilEnv, GetEnvVarGivesTheValueExactly) {
  struct Case {
    const char* value;  // null: unset
    std::optional<std::wstring> read;
  } cases[] = {
      {"1", L"1"}, {" 1 ", L" 1 "}, {"", L""}, {"Gr\xc3\xbc\xc3\x9f", L"Gr\u00fc\u00df"},
      {nullptr, std::nullopt}, {"\xff", std::nullopt},
  };
  const char* name = "QLX_ZOXUTIL_ENV_TEST";
  for (const Case& c : cases) {
    setOrUnset(name, c.value);
    // A failed read must leave this text in place, which the value_or below expects.
    std::wstring value = L"before";
    EXPECT_EQ(ZOxUtil::GetEnvVar(L"QLX_ZOXUTIL_ENV_TEST", value), c.read.has_value()) << (c.value ? c.value : "(unset)");
    EXPECT_EQ(value, c.read.value_or(L"before"));
  }
  unsetenv(name);
}

TEST(ZOxUtilEnv, PromptingIsOffWhileADisablerLivesOrATestTurnsItOff) {
  standin::Reset();
  EXPECT_TRUE(ZOxUtil::IsPromptingEnabled());
  {
    // Prompting is off from construction to the end of this scope, where the destructor lets it
    // return.
    ZOxScopedPrompterDisabler quiet(false);
    EXPECT_FALSE(ZOxUtil::IsPromptingEnabled());
  }
  EXPECT_TRUE(ZOxUtil::IsPromptingEnabled());
  standin::SetPromptingEnabled(false);
  EXPECT_FALSE(ZOxUtil::IsPromptingEnabled());
  standin::Reset();
  EXPECT_TRUE(ZOxUtil::IsPromptingEnabled());
}

}  // namespace
