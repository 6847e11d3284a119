// The utility library's folder queries that ask the host or the shell.
#include "platform/win/ShellPath.h"
#include "platform/yk/KJxUtil.h"
#include "platform/zox/ZOx.h"

namespace ZOx {

std::wstring GetWorkspacePath() { return KJxUtil::GetWorkspace(); }

bool PathIsDirectoryW(const std::wstring& path) { return ::PathIsDirectoryW(path.c_str()) != FALSE; }

}  // namespace ZOx
