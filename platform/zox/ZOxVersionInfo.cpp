/*
 * Keeps one process-wide version, 30.0.0 at the start, which Software copies into a new record; a
 * record already handed out keeps its numbers when the setter or the reset hook changes the
 * version.
 */
#include "platform/zox/ZOxVersionInfo.h"

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"

namespace {

struct SoftwareVersion {
  DWORD major = 30;
  DWORD minor = 0;
  DWORD build = 0;
};

SoftwareVersion g_software;

const standin::detail::ResetHook g_reset([] { g_software = SoftwareVersion{}; });

}  // namespace

ZOxVersionInfo ZOxVersionInfo::Software(bool flag) {
  return ZOxVersionInfo(flag, g_software.major, g_software.minor, g_software.build);
}

namespace standin {
void SetSoftwareVersion(DWORD majorRelease, DWORD minorRelease, DWORD buildNumber) {
  g_software = SoftwareVersion{majorRelease, minorRelease, buildNumber};
}
}  // namespace standin
