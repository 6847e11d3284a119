#pragma once
// The utility library's message loader. A message id names a localised text;
// bits 16 to 26 of the id are its facility, and each facility's texts live in a
// resource library registered for it.
//  1. A module registers its resource library: ZOx::RegisterLibrary(handle, 74).
//  2. Anyone loads a text by id: ZOx::LoadZOxMessage(0x604A0198).
// A registration holds a reference of its own to the library, as the loader's
// reference count would, so it stays valid after the module that made it frees
// its handle; it lasts until the process ends.
// The host's own texts (facility 75) come from the stand-in host's built-in table
// (ZOxHostMessages.h) while no library is registered for that facility.
#include <string>
#include <string_view>

#include "platform/win/WinTypes.h"

namespace ZOx {

inline constexpr DWORD FacilityOf(DWORD messageId) { return (messageId >> 16) & 0x7FFu; }

// The text of the id; empty when no library is registered for its facility or
// the library has no such text.
std::wstring LoadZOxMessage(DWORD messageId);
// The text of the id in the table of that resource library; empty when the
// library is null, has no table or has no such text.
std::wstring LoadZOxMessage(HINSTANCE library, DWORD messageId);

// The library registered for the facility, or null.
HINSTANCE GetFacilityHInst(DWORD facility);

// Registers the library for the facility (replacing an earlier registration).
// False when the handle is null.
bool RegisterLibrary(HINSTANCE library, DWORD facility);

// The text as 8-bit text in the thread's ANSI code page (CP_THREAD_ACP), the
// form a message keeps its texts in: a character the code page lacks becomes
// its default character ("?"), an unpaired surrogate U+FFFD under UTF-8.
std::string MakeNarrowString(std::wstring_view text);

// The host's default project folder as a Windows path; empty when the host has
// none, as the stand-in host has until a test sets one (standin::SetDefaultProjectDir).
std::wstring GetDefaultProjectDir();

// The names of the project's folders for imported components and imported
// assemblies (no backslash around them). False, with both left alone, when the
// host has none, as the stand-in host has until a test sets them
// (standin::SetImportedFolderNames).
bool GetImportedFolderName(std::wstring& componentFolder, std::wstring& assemblyFolder);

// The user's workspace folder as the host keeps it (KJxUtil::GetWorkspace);
// empty when none is set.
std::wstring GetWorkspacePath();
// Whether the Windows path names an existing folder (the shell's
// PathIsDirectoryW).
bool PathIsDirectoryW(const std::wstring& path);

}  // namespace ZOx
