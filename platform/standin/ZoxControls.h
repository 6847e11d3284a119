#pragma once
// Test controls of the utility library (platform/zox): message facilities,
// the folders and answers of ZOxUtil and ZOx, library paths, the running
// version and the host messages that reached the user. A test sets what the
// library will read before it runs, and reads ShownHostMessages() after;
// standin::Reset() returns every answer to the one noted beside it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/WinTypes.h"
#include "platform/zox/ZOxResultMessageParent.h"

namespace standin {

// Drops every message-facility registration (Reset does this too).
void UnregisterFacilities();

// The Linux folder in which ZOxUtil::GetLPResourceDLLPath finds resource
// libraries; by default the folder of the platform library itself.
void SetResourceFolder(std::string linuxFolder);
std::string ResourceFolder();
// The Linux folders behind ZOxUtil::GetAppDataPathRoaming and
// ZOxUtil::GetThisZOxDirectoryName until Reset.
void SetAppDataFolder(std::string linuxFolder);
void SetThisZOxDirectory(std::string linuxFolder);
// How many ZOxLocaleEnglishSwitch objects are alive on the calling thread.
int LocaleEnglishSwitchDepth();

// What ZOx::GetDefaultProjectDir answers (empty until set).
void SetDefaultProjectDir(std::wstring folder);
// What ZOxUtil::IsVarnholtX answers (false until set).
void SetVarnholtX(bool isX);
// What ZOxUtil::GetInAPICall answers (false until set).
void SetInAPICall(bool inCall);
// Whether the host allows prompting (ZOxUtil::IsPromptingEnabled); on until set.
void SetPromptingEnabled(bool enabled);
// What ZOx::GetImportedFolderName answers: the two folder names, or (nullopt,
// the start state) that the host has none.
void SetImportedFolderNames(std::optional<std::pair<std::wstring, std::wstring>> names);
// The Windows folder that the host library `library` stands for: a library path
// "lib://<library>/..." (ZOxPath type 1) is a file there. No library is known
// until a test maps one.
void MapLibrary(const std::wstring& library, const std::wstring& windowsFolder);
// What ZOxSharedUtil::GetRunningLanguageID answers (1033 until set).
void SetRunningLanguageID(LANGID language);

// What ZOxUtil::IsDevelopment answers (false until set).
void SetDevelopment(bool development);
// What ZOxUtil::GetProductEdition gives (1 until set).
void SetProductEdition(int edition);

// The running software's version (ZOxVersionInfo::Software); 30.0.0 until set.
void SetSoftwareVersion(DWORD majorRelease, DWORD minorRelease = 0, DWORD buildNumber = 0);
// The folder that ZOxUtil::GetDumpZEPJournal names (empty, no journal dumps,
// until set).
void SetDumpZEPJournal(std::wstring folder);

// Messages that reached the user: posted with no live ZOxResultMessageParent, or
// left in the outermost parent when it ended.
const std::vector<ZOxResultMessage>& ShownHostMessages();

}  // namespace standin
