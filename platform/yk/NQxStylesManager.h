#pragma once
// The host's styles manager: which style collections are style libraries.
// StyleFromLustrinLibrary(internal name) is true for a collection whose
// internal name starts with "Lustrin:" (the rest names the library, as the
// style utility answers it, NQxStyleUtil).
#include <string>

class NQxStylesManager {
 public:
  static bool StyleFromLustrinLibrary(const std::wstring& internalName) {
    return internalName.rfind(kLibraryPrefix, 0) == 0;
  }

  static constexpr const wchar_t* kLibraryPrefix = L"Lustrin:";
};
