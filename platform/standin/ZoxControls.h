#pragma once
// Test controls of the utility-library stand-in.
#include <string>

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

}  // namespace standin
