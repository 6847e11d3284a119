#pragma once
// The MFC extension-module calls a module makes from its entry point.
//  1. AfxInitExtensionModule(record, module) at process attach;
//  2. AfxLoadLibrary(path) loads a resource library, whose handle the module
//     stores in record.hResource so its resource look-ups go there;
//  3. AfxFreeLibrary(handle) and AfxTermExtensionModule(record, FALSE) at detach.
// Libraries are loaded with the platform loader (dlopen); a ".dll" name is the
// shared object of the same name with ".so".
#include "platform/win/WinTypes.h"

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HMODULE hModule = nullptr;
  HINSTANCE hResource = nullptr;
};

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& record, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& record, BOOL all = FALSE);

// Loads the library at a Windows path (see winpath). Null when it cannot.
HINSTANCE AfxLoadLibrary(LPCTSTR path);
BOOL AfxFreeLibrary(HINSTANCE library);
