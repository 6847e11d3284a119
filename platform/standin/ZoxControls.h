#pragma once
// Test controls of the utility-library stand-in.
#include <string>

#include "platform/win/WinTypes.h"

namespace standin {

// Drops every message-facility registration (Reset does this too).
void UnregisterFacilities();

// The Linux folder in which ZOxUtil::GetLPResourceDLLPath finds resource
// libraries; by default the folder of the platform library itself.
void SetResourceFolder(std::string linuxFolder);
std::string ResourceFolder();

// What ZOx::GetDefaultProjectDir answers (empty until set).
void SetDefaultProjectDir(std::wstring folder);
// What ZOxUtil::IsVarnholtX answers (false until set).
void SetVarnholtX(bool isX);
// The Windows folder that the host library `library` stands for: a library path
// "lib://<library>/..." (ZOxPath type 1) is a file there. No library is known
// until a test maps one.
void MapLibrary(const std::wstring& library, const std::wstring& windowsFolder);
// What ZOxSharedUtil::GetRunningLanguageID answers (1033 until set).
void SetRunningLanguageID(LANGID language);

}  // namespace standin
