#pragma once
// The framework's entry points to process-wide host services.
class YKxTranscriptMgr;

namespace KJxUtil {
// The command transcript manager; null when the host has none
// (standin::SetTranscriptMgrAvailable(false)).
YKxTranscriptMgr* GetTranscriptMgr();
}  // namespace KJxUtil
