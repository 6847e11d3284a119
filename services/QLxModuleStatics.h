#pragma once
// The module's process-wide objects that exist before it attaches, built at
// static initialisation in a fixed order (see QLxModuleStatics.cpp):
//  1. the kernel converter's result class (number 1);
//  2. the empty resource-id map and the empty temporary-file list;
//  3. the framework's extension-data kind ids;
//  4. the translation result's class (number 2);
//  5. the empty report caption map.
// For use inside the library only.
#include "platform/mfc/CStringArray.h"
#include "services/QLxErrorClass.h"

struct QLxModuleStatics {
  static CStringArray& TempFileList();
  static QLxErrorClass TransResultClass();
};
