#pragma once
// QLxJsonUtils::LustrinFromJSON reads a material JSON text back into asset
// instances. A caller constructs it, calls Parse once with the text, then asks
// for instances by id and for the user-asset ids read.
//
// The instances are made by the asset library, which keeps them; this object
// only refers to them. It holds the parsed tree until it is destroyed; copies
// share that tree, which goes with the last of them. A second Parse starts
// afresh: the earlier tree, ids and user assets are let go.
//
// Parse answers false, making nothing, for text that is no JSON, lacks
// "version" or an object "materials", or when there is no asset library
// manager. Members it cannot use (header not text, a key met before, unknown
// schema) are skipped; values of the wrong kind count as missing.
#include <map>
#include <memory>
#include <vector>

#include "platform/talvoran/AssetInstance.h"

struct cJSON;

namespace QLxJsonUtils {

using UTF8String = talvoran::platform::core::string::UTF8String;

class LustrinFromJSON {
 public:
  bool Parse(const UTF8String& text);
  // The instance made for the member of that id, or null.
  talvoran::platform::assets::IAssetInstance* GetInstance(const UTF8String& id) const;
  // Appends the user-asset ids read.
  void GetUserAssets(std::vector<UTF8String>& ids) const;

 private:
  bool LoadPropertyData(talvoran::platform::assets::IAssetInstance* instance, cJSON* object);
  void HandleConnections(talvoran::platform::assets::IProperty* property, cJSON* propertyObject);

  std::shared_ptr<cJSON> m_tree;
  std::map<UTF8String, talvoran::platform::assets::IAssetInstance*> m_instances;
  std::vector<UTF8String> m_userAssets;
};

}  // namespace QLxJsonUtils
