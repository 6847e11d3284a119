#pragma once
// Helpers of the utility library: where its files are, and (as later callers
// need them) environment, folder and registry helpers.
#include <string>

namespace ZOxUtil {

// The full Windows path of the localised resource library with this file name
// (for example "HolmgateRes.dll"). Resource libraries stand beside the utility
// library itself, in a build tree as once installed; on this platform the file
// is the shared object of the same name with ".so" for ".dll".
std::wstring GetLPResourceDLLPath(const wchar_t* libraryName);

}  // namespace ZOxUtil
