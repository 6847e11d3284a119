/*
 * Reports the desktop platform from one process-wide state, which SetDesktopPlatform replaces
 * whole and the reset hook returns to unavailable.
 */
#include "platform/wn/WNxKSWUtil.h"

#include <utility>

#include "platform/standin/Controls.h"
#include "platform/standin/WnControls.h"

namespace {

struct DesktopPlatform {
  bool available = false;
  std::wstring productName;
  std::wstring version;
};

// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation.
DesktopPlatform& platform() {
  static DesktopPlatform state;
  return state;
}

WNxKSWUtil& hostUtility() {
  static WNxKSWUtil utility;
  return utility;
}

// Registered when the platform library loads, as the host does at start.
[[maybe_unused]] const bool g_registered = [] {
  NHeStaticInterfaceSet::RegisterInterface(ZOxGuidForWNxKSWUtil, &hostUtility());
  return true;
}();

const standin::detail::ResetHook g_reset([] { platform() = DesktopPlatform{}; });

}  // namespace

bool WNxKSWUtil::IsAvailable() const { return platform().available; }

std::wstring WNxKSWUtil::GetProductName() const {
  // The availability flag decides, not the text: a name set together with available=false stays
  // hidden.
  return platform().available ? platform().productName : std::wstring();
}

std::wstring WNxKSWUtil::GetVersion() const { return platform().available ? platform().version : std::wstring(); }

namespace standin {
void SetDesktopPlatform(bool available, std::wstring productName, std::wstring version) {
  platform() = DesktopPlatform{available, std::move(productName), std::move(version)};
}
}  // namespace standin
