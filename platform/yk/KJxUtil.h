#pragma once
// The framework's entry points to process-wide host services.
#include <string>

class YKxTranscriptMgr;
class YKxPreferences;

namespace KJxUtil {
// The command transcript manager; null when the host has none
// (standin::SetTranscriptMgrAvailable(false)).
YKxTranscriptMgr* GetTranscriptMgr();
// The host's preferences; null when the host has none
// (standin::FailNext("KJxUtil::GetPreferences")).
YKxPreferences* GetPreferences();
// The user's workspace folder as a Windows path, as the host keeps it (blanks
// and all); empty when none is set (standin::SetWorkspace).
std::wstring GetWorkspace();
}  // namespace KJxUtil
