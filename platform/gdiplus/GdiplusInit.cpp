/*
 * Keeps the set of open session tokens: a start adds one, a shutdown removes it, and SessionOpen
 * is true while at least one remains.
 */
#include "platform/gdiplus/GdiplusInit.h"

#include <set>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace Gdiplus {
namespace {

struct Sessions {
  std::set<ULONG_PTR> open;
  ULONG_PTR next = 1;
};

Sessions& sessions() {
  // Built on first use, so it is ready even if called while other files' globals are being
  // initialised.
  static Sessions s;
  return s;
}

const standin::detail::ResetHook g_reset([] { sessions() = Sessions{}; });

}  // namespace

const standin::detail::FailurePoint g_failsGdiplusStartup("GdiplusStartup");

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void* output) {
  standin::detail::Record("GdiplusStartup");
  if (!token || !input || output || input->GdiplusVersion != 1) return InvalidParameter;
  if (standin::detail::ShouldFail("GdiplusStartup")) return GenericError;
  *token = sessions().next++;
  sessions().open.insert(*token);
  return Ok;
}

void GdiplusShutdown(ULONG_PTR token) {
  standin::detail::Record("GdiplusShutdown");
  // Erasing a token that is not in the set does nothing, so a repeated shutdown leaves other
  // sessions open.
  sessions().open.erase(token);
}

}  // namespace Gdiplus

bool gdiplusdetail::SessionOpen() { return !Gdiplus::sessions().open.empty(); }
