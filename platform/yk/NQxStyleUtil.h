#pragma once
// The host's style utility (one per process, NQxStyleUtil::Get): the style
// libraries by name and the library a collection stands for.
//  - GetLibraryName(collection): the library's name, the collection's internal
//    name past "Lustrin:" (NQxStylesManager); empty for any other collection
//    or none. Journaled "NQxStyleUtil::GetLibraryName <internal name>".
//  - GetLibraryStyle(library, name): the style of that name in that library
//    (standin::StyleLibrary fills them); empty when there is none.
#include <string>

#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxStyle.h"

class YKxStylesCollection;

class NQxStyleUtil {
 public:
  static NQxStyleUtil* Get();

  std::wstring GetLibraryName(const YKxStylesCollection* collection) const;
  NHeRef<YKxStyle> GetLibraryStyle(const std::wstring& library, const std::wstring& name) const;
};
