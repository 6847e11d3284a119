/*
 * Backs the part preferences with one function-local static that holds both the object handed out
 * and the flag it reads. The object has no state of its own, so the getter answers from the shared
 * flag whichever instance it is called on.
 */
#include "platform/yk/YKxPartPreferences.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxPreferences.h"

namespace {

struct PartPreferences {
  YKxPartPreferences object;
  bool constructionEnvironment = false;
};

PartPreferences& partPreferences() {
  static PartPreferences p;
  return p;
}

// Only the flag is restored; the object stays, so pointers from GetPartPreferences remain valid
// across a reset.
const standin::detail::ResetHook g_reset([] { partPreferences().constructionEnvironment = false; });

}  // namespace

const standin::detail::FailurePoint g_failsGetPartPreferences("YKxPreferences::GetPartPreferences");

YKxPartPreferences* YKxPreferences::GetPartPreferences() {
  if (standin::detail::ShouldFail("YKxPreferences::GetPartPreferences")) return nullptr;
  return &partPreferences().object;
}

bool YKxPartPreferences::GetEnableConstructionEnvironment() const {
  return partPreferences().constructionEnvironment;
}

namespace standin {
void SetConstructionEnvironmentEnabled(bool enabled) { partPreferences().constructionEnvironment = enabled; }
}  // namespace standin
