#pragma once
// Fixture for the material JSON: the module attached afresh, two asset
// libraries (a user library of type 15 and a standard one) and one schema with
// a property of every kind, plus helpers that fill instances and compare them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/QLxJsonUtils.h"
#include "platform/standin/TalvoranControls.h"
#include "support/AttachedModule.h"

namespace material_json {

namespace assets = talvoran::platform::assets;
using UTF8String = talvoran::platform::core::string::UTF8String;

inline const char* const kSchema = "MetallicPaintSchema";
inline const char* const kUserLibrary = "user-lib";
inline const char* const kStandardLibrary = "std-lib";

class MaterialAssetsFixture : public AttachedModule {
 protected:
  void SetUp() override {
    AttachedModule::SetUp();
    standin::AddAssetLibrary(kStandardLibrary, 1);
    standin::AddAssetLibrary(kUserLibrary, 15);
    standin::AddAssetSchema(kSchema, {{"BaseSchema", 2, 0},
                                      {"AssetLibID", 2, 0},
                                      {"note", 2, 0},
                                      {"hidden", 2, 2},
                                      {"image", 4, 0x1},
                                      {"library_image", 4, 0x200},
                                      {"link", 4, 0},
                                      {"visible", 5, 0},
                                      {"count", 6, 0},
                                      {"size", 7, 0},
                                      {"tint", 8, 0},
                                      {"diffuse", 9, 0},
                                      {"mode", 10, 0},
                                      {"uid", 11, 0},
                                      {"next", 12, 0},
                                      {"raw", 3, 0}});
  }

  // A new instance of the schema whose header names it and its library.
  static assets::IAssetInstance* NewAsset(const std::string& tag, const char* schema = kSchema) {
    assets::IAssetLibraryManager* manager = assets::GetIAssetLibraryManager();
    assets::IAssetInstance* instance = manager->NewInstance(manager->GetSchema(schema), kUserLibrary, tag);
    if (instance) {
      SetTexts(instance, "BaseSchema", {schema});
      SetTexts(instance, "AssetLibID", {kUserLibrary});
    }
    return instance;
  }

  template <class Kind, class T>
  static void Set(assets::IAssetInstance* instance, const char* name, const std::vector<T>& entries) {
    auto* value = dynamic_cast<Kind*>(instance->GetProperty(name)->GetValue());
    ASSERT_NE(value, nullptr) << name;
    ASSERT_TRUE(value->SetCount(static_cast<int>(entries.size())));
    for (std::size_t i = 0; i < entries.size(); ++i) value->SetValue(static_cast<int>(i), entries[i]);
  }
  static void SetTexts(assets::IAssetInstance* instance, const char* name, const std::vector<UTF8String>& texts) {
    auto* value = instance->GetProperty(name)->GetValue();
    if (auto* strings = dynamic_cast<assets::IStringValue*>(value)) {
      strings->SetCount(static_cast<int>(texts.size()));
      for (std::size_t i = 0; i < texts.size(); ++i) strings->SetValue(static_cast<int>(i), texts[i]);
    } else if (auto* uris = dynamic_cast<assets::IUriValue*>(value)) {
      uris->SetCount(static_cast<int>(texts.size()));
      for (std::size_t i = 0; i < texts.size(); ++i) uris->SetValue(static_cast<int>(i), texts[i]);
    } else if (auto* uuids = dynamic_cast<assets::IUuidValue*>(value)) {
      uuids->SetCount(static_cast<int>(texts.size()));
      for (std::size_t i = 0; i < texts.size(); ++i) uuids->SetValue(static_cast<int>(i), texts[i]);
    }
  }
  static void ConnectAll(assets::IAssetInstance* from, const char* name,
                         const std::vector<assets::IAssetInstance*>& to) {
    assets::IProperty* property = from->GetProperty(name);
    ASSERT_TRUE(property->SetConnectionCount(static_cast<int>(to.size())));
    for (assets::IAssetInstance* instance : to) ASSERT_TRUE(property->Connect(instance));
  }

  // Writes the instances as top-level assets, one text.
  static std::string Write(const std::vector<assets::IAssetInstance*>& instances,
                           std::vector<QLxJsonUtils::LustrinToJSON::FileReference>* references = nullptr,
                           const QLxJsonUtils::LustrinToJSON::PathSubstitutions* substitutions = nullptr) {
    QLxJsonUtils::LustrinToJSON writer(substitutions);
    for (assets::IAssetInstance* instance : instances) writer.ObserveInstance(instance);
    UTF8String text;
    std::vector<QLxJsonUtils::LustrinToJSON::FileReference> found;
    writer.Generate(text, found);
    if (references) *references = found;
    return text.str();
  }
};

// A readable account of an instance: header, keywords, categories and every
// property with its values, units and the tags of its connected instances, so
// two instances compare by what they hold.
std::string Describe(assets::IAssetInstance* instance);

}  // namespace material_json
