// The version check of a queried source file.
#include <optional>
#include <string>

#include "platform/yk/YKxOpenFutureCADSupport.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxFileQueryResult.h"
#include "services/QLxTransProcessor.h"

namespace {

// "_VRN_FCAD_FUTUREFILE", read on the first check in the host variant and kept.
bool FutureFileForced() {
  // The static is initialised once per process, so changing the variable later has no effect.
  static const bool forced = ZOxUtil::EnvVarExistsAndIsNonzeroInteger(L"_VRN_FCAD_FUTUREFILE");
  return forced;
}

}  // namespace

bool QLxTransProcessor::IsVersionSupported(const wchar_t* file, const QLxFileQueryResult* query, QLxFileQuery& out) {
  if (!query) return false;
  // Clears what an earlier check left in the result; a null query returns before this and leaves
  // it untouched.
  out = QLxFileQuery{};
  out.version = query->GetVersion();
  if (out.version == ZEP::UTF16String(u"Unknown Version")) {
    out.isNewerVersion = query->GetNewerVersion() != 0;
    out.newerVersion = query->GetNewerVersionText();
    if (out.isNewerVersion) {
      if (!ZOxUtil::IsVarnholtX()) return false;
      // A std::wstring cannot be built from a null pointer, so a missing file name becomes an
      // empty path.
      const std::wstring path = file ? file : L"";
      YKxOpenFutureCADSupport support(path);
      return support.IsVersionSupported(path, false, false);
    }
  }
  // Only the flag changes here; the file still counts as readable.
  if (ZOxUtil::IsVarnholtX() && FutureFileForced()) out.isNewerVersion = true;
  return true;
}
