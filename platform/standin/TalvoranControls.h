#pragma once
// Test controls of the asset library (platform/talvoran).
//  1. A test lists libraries (id, type code), schemas (name and property
//     definitions) and the library-relative paths the resolver knows.
//  2. It makes instances with the manager's own NewInstance (a listed library
//     id is needed) and fills them through the instance and its properties;
//     keywords and categories through Asset(), texts with SetText.
//  3. It reads back every instance made, in order, and checks that readers gave
//     back what they borrowed (read passes, property iterators).
// standin::Reset frees every instance and empties the lists.
#include <string>
#include <vector>

#include "platform/talvoran/AssetLibraryManager.h"

namespace standin {

// GetIAssetLibraryManager answers null until the next Reset.
void DropAssetLibraryManager();
void AddAssetLibrary(const std::string& id, int type);
void AddAssetSchema(const std::string& name, std::vector<talvoran::platform::assets::PropertyDefinition> properties);
void AddAssetLibraryPath(const std::string& path, const std::string& fullPath);

// Every instance NewInstance made since the last Reset, in the order made.
const std::vector<talvoran::platform::assets::IAssetInstance*>& AssetInstances();
// Read passes begun and not ended.
int OpenAssetReadPasses();
// Property iterators handed out and not given back, over all instances.
int OpenPropertyIterators();

}  // namespace standin
