#pragma once
// The asset library's manager, reached through GetIAssetLibraryManager (null
// once a test drops it, standin::DropAssetLibraryManager). It lists the
// libraries a test adds (type code and id), finds schemas by name, makes
// instances and resolves library-relative paths over the table a test fills.
//
// The manager keeps every instance it makes (one reference each) until
// standin::Reset; callers never free them.
// Journaled: "BeginRead", "EndRead", "RefreshLibrary(<id>)",
// "NewInstance(<schema>, <library id>, <tag>)", "ResolveLibraryPath(<path>)".
// Fail by name (standin::FailNext): "GetLibraryType" (false), "NewInstance"
// (null), "ResolveLibraryPath" (false), "RefreshLibrary" (false).
// NewInstance also fails for a null schema or a library id that is not listed.
#include "platform/talvoran/AssetInstance.h"

namespace talvoran::platform::assets {

class IAssetLibraryManager {
 public:
  // A reading pass: the asset library holds back change notices between the two.
  void BeginRead();
  void EndRead();

  int GetLibraryCount() const;
  bool GetLibraryType(int i, int& type) const;
  UTF8String GetLibraryId(int i) const;
  // Brings the library of that id up to date (type 15: the user's libraries).
  bool RefreshLibrary(const UTF8String& libraryId);

  const ISchema* GetSchema(const UTF8String& name) const;
  IAssetInstance* NewInstance(const ISchema* schema, const UTF8String& libraryId, const UTF8String& tag);
  bool ResolveLibraryPath(const UTF8String& path, UTF8String& fullPath) const;
};

IAssetLibraryManager* GetIAssetLibraryManager();

}  // namespace talvoran::platform::assets
