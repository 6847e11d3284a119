/*
 * Caches two environment switches in function-local statics; with diagnostics off, the hide
 * variable is not even looked up.
 */
#include "report/TranslationReporterDiagnostics.h"

#include "platform/zox/ZOxUtil.h"

bool IsDiagnosticsEnabled() {
  static const bool enabled = ZOxUtil::IsEnvVarDefined(L"VarnholtDiagnostics");
  return enabled;
}

bool IsReportHidden() {
  static const bool hidden =
      IsDiagnosticsEnabled() && ZOxUtil::EnvVarExistsAndIsNonzeroInteger(L"_VRN_HIDE_TRANSREPORT");
  return hidden;
}
