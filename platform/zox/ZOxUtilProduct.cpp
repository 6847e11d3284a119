// The host product's edition and build kind, as ZOxUtil reports them.
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/zox/ZOxUtil.h"

namespace {

bool g_development = false;
int g_edition = 1;

standin::detail::ResetHook g_reset([] {
  g_development = false;
  g_edition = 1;
});

}  // namespace

namespace ZOxUtil {

bool IsDevelopment() { return g_development; }

ZOxResult GetProductEdition(int& edition) {
  edition = g_edition;
  return ZOxResult();
}

std::wstring GetProductCode(int edition) { return L"VRN" + std::to_wstring(edition); }

}  // namespace ZOxUtil

namespace standin {

void SetDevelopment(bool development) { g_development = development; }
void SetProductEdition(int edition) { g_edition = edition; }

}  // namespace standin
