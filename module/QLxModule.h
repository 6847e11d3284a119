#pragma once
// The module's entry point. The loader calls it when the library is loaded and
// unloaded; tests may call it too.
//
// Process attach, in order: initialise the extension module; load the resource
// library "HolmgateRes.dll" and make it the module's resource handle (FALSE if
// either fails, with nothing undone); fill the resource-id map (kernel converter,
// then translation result) and the report caption map; register the resource
// library as message facility 74 unless that facility is registered already;
// create and register the connector.
// Process detach, in order: revoke and delete the connector, free the resource
// library, end the extension module. The facility registration stays.
// Thread attach and detach do nothing. Every reason but a failed attach answers TRUE.
#include "platform/win/WinTypes.h"

extern "C" BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace QLxModule {
// The handle the loader gave the module: the base address of the library.
HMODULE GetModuleHandle();
// The loaded resource library while attached, else null.
HINSTANCE GetResourceHandle();
}  // namespace QLxModule
