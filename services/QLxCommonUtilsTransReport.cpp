// QLxCommonUtils: the switches that decide whether a translation report is made.
#include <string>

#include "platform/zox/ZOxUtil.h"
#include "services/QLxCommonUtils.h"

namespace QLxCommonUtils {

QLxTransReportOption CheckEnvTransReportOption() {
  // One translation at a time reads it; the first read fixes it for the process.
  static bool read = false;
  static QLxTransReportOption option = kTransReportByOptions;
  if (!read) {
    std::wstring value;
    if (ZOxUtil::GetEnvVar(L"TRANS_REPORT_OPTION_LOCAL", value)) {
      if (value == L"1") option = kTransReportAlwaysKeep;
      if (value == L"2") option = kTransReportSaveOnly;
    }
    read = true;
  }
  return option;
}

bool NeedCreateTransReport(bool embedInDocument, bool saveToDisk) {
  switch (CheckEnvTransReportOption()) {
    case kTransReportAlwaysKeep: return true;
    case kTransReportSaveOnly: return saveToDisk;
    default: return embedInDocument || saveToDisk;
  }
}

}  // namespace QLxCommonUtils
