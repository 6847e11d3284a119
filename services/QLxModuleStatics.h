#pragma once
// The module's process-wide objects as the rest of the library reads them.
// module/QLxModuleStatics.cpp builds them, with every other folder's statics,
// at static initialisation in a fixed order:
//  1. the kernel converter's result class (number 1);
//  2. the empty resource-id map and the empty temporary-file list;
//  3. the framework's extension-data kind ids;
//  4. the translation result's class (number 2);
//  5. the empty report caption map.
// The resource library's handle is plain data, null until module attach loads
// the library and again after detach frees it.
// For use inside the library only.
#include "platform/mfc/CStringArray.h"
#include "platform/win/WinTypes.h"
#include "services/QLxErrorClass.h"

struct QLxModuleStatics {
  static CStringArray& TempFileList();
  static QLxErrorClass TransResultClass();
  static HINSTANCE& ResourceLibrary();
};
