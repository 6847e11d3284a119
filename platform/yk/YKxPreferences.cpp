/*
 * Hands out the preferences root and its file area, both kept with their values in one static that
 * is built on first use. Callers go from KJxUtil::GetPreferences to GetFilePreferences and then to
 * a getter; either of the first two gives null when a failure is forced, so both results need a
 * check. The getters read the shared static, so a new setting shows at once through pointers
 * obtained earlier.
 */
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
  bool partDesignViewPlacement = false;
  bool assemblyDesignViewPlacement = false;
};

Preferences& preferences() {
  static Preferences p;
  return p;
}

// Values are put back one by one, so a preference added to the struct needs a line here too, or it
// would carry over past a reset.
const standin::detail::ResetHook g_reset([] {
  preferences().saveTransReportType = 0;
  preferences().partDesignViewPlacement = false;
  preferences().assemblyDesignViewPlacement = false;
});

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

bool YKxFilePreferences::GetPartDesignViewPlacement() const { return preferences().partDesignViewPlacement; }
bool YKxFilePreferences::GetAssemblyDesignViewPlacement() const { return preferences().assemblyDesignViewPlacement; }

namespace standin {
// Each call writes both flags, so changing one means passing the other's current value again.
void SetDesignViewPlacementPreferences(bool part, bool assembly) {
  preferences().partDesignViewPlacement = part;
  preferences().assemblyDesignViewPlacement = assembly;
}
}  // namespace standin
