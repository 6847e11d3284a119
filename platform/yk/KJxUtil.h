#pragma once
// The framework's entry points to process-wide host services.
#include <string>

class NHeIDed;
class YKxDocManager;
class YKxDocTemplate;
class YKxPreferences;
class YKxSceneDoc;
class YKxTranscriptMgr;
struct ZOxGUID;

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

// --- documents ------------------------------------------------------------------
// The host's document manager.
YKxDocManager* GetDocManager();
// The document template of the class GUID; null when there is none (or as
// "KJxUtil::GetDocTemplate"). The flag is the host's.
YKxDocTemplate* GetDocTemplate(const ZOxGUID& classId, bool flag);
// Loads the host applet of the kind (1: part modeling); journaled
// "LoadApplet <kind>"; fails (false) as "KJxUtil::LoadApplet".
bool LoadApplet(int kind);
// The open document whose database holds the stored object, or null.
YKxSceneDoc* GetOwningDocument(const NHeIDed* object);
}  // namespace KJxUtil
