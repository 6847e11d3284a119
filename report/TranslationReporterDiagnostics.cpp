#include "report/TranslationReporterDiagnostics.h"

#include "platform/zox/ZOxUtil.h"

bool IsDiagnosticsEnabled() {
  static const bool enabled = ZOxUtil::IsEnvVarDefined(L"VarnholtDiagnostics");
  return enabled;
}
