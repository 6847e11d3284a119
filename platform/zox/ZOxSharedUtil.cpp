/*
 * Holds one process-wide language id that the getter reads, the test setter replaces and the reset
 * hook puts back to 1033.
 */
#include "platform/zox/ZOxSharedUtil.h"

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"

namespace {

constexpr LANGID kUsEnglish = 1033;
LANGID g_runningLanguage = kUsEnglish;

const standin::detail::ResetHook g_reset([] { g_runningLanguage = kUsEnglish; });

}  // namespace

LANGID ZOxSharedUtil::GetRunningLanguageID() { return g_runningLanguage; }

namespace standin {
void SetRunningLanguageID(LANGID language) { g_runningLanguage = language; }
}  // namespace standin
