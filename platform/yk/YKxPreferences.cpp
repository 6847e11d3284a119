#include "platform/yk/YKxPreferences.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxFilePreferences.h"

namespace {

struct Preferences {
  YKxPreferences all;
  YKxFilePreferences file;
  int saveTransReportType = 0;
};

Preferences& preferences() {
  static Preferences p;
  return p;
}

const standin::detail::ResetHook g_reset([] { preferences().saveTransReportType = 0; });

}  // namespace

const standin::detail::FailurePoint g_failsGetPreferences("KJxUtil::GetPreferences");

YKxPreferences* KJxUtil::GetPreferences() {
  if (standin::detail::ShouldFail("KJxUtil::GetPreferences")) return nullptr;
  return &preferences().all;
}

const standin::detail::FailurePoint g_failsGetFilePreferences("YKxPreferences::GetFilePreferences");

YKxFilePreferences* YKxPreferences::GetFilePreferences() {
  if (standin::detail::ShouldFail("YKxPreferences::GetFilePreferences")) return nullptr;
  return &preferences().file;
}

int YKxFilePreferences::GetSaveTransReportType() const { return preferences().saveTransReportType; }

namespace standin {
void SetSaveTransReportType(int type) { preferences().saveTransReportType = type; }
}  // namespace standin
