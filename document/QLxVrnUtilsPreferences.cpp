// QLxVrnUtils: the host preferences.
#include "document/QLxVrnUtils.h"

#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxPartPreferences.h"
#include "platform/yk/YKxPreferences.h"

// Answers false whenever the preferences or their part section cannot be had, so callers cannot
// tell that from a setting switched off.
bool QLxVrnUtils::IsConstructionEnvironmentEnabled() {
  YKxPreferences* preferences = KJxUtil::GetPreferences();
  if (!preferences) return false;
  YKxPartPreferences* part = preferences->GetPartPreferences();
  return part && part->GetEnableConstructionEnvironment();
}
